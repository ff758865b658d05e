// The include check of the layers: every #include of every source file below a folder
// of src/ must name a header of that folder or of a folder the folder's library uses,
// directly or through the layers below it; Qt headers only in the layers marked for Qt.
// The allowed graph is the one the build declares (cmake/Camadas.cmake writes it).
//
// Usage: verifica_camadas <source folder> <rules file>
// Rules: one line per folder, "<folder> qt|sem-qt <allowed folder>...".
// Prints every offending line as "<file>:<line>: <text>: <rule>", and every two folders
// (sub-folders included) that include each other with a line of each, and exits 1 when
// there is any.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Regra {
  bool qt = false;
  std::set<std::string> permitidas;
};

std::string SemEspacos(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

// The path of an #include line and whether it was written with <>; empty when the line
// is not an include.
struct Inclusao {
  std::string caminho;
  bool angular = false;
};
bool LeInclusao(const std::string& linha, Inclusao& inc) {
  std::string t = SemEspacos(linha);
  if (t.empty() || t[0] != '#') return false;
  t = SemEspacos(std::string_view(t).substr(1));
  if (t.rfind("include", 0) != 0) return false;
  t = SemEspacos(std::string_view(t).substr(7));
  if (t.empty() || (t[0] != '"' && t[0] != '<')) return false;
  const char fecha = t[0] == '"' ? '"' : '>';
  const auto fim = t.find(fecha, 1);
  if (fim == std::string::npos) return false;
  inc.caminho = t.substr(1, fim - 1);
  inc.angular = t[0] == '<';
  return true;
}

bool EhQt(const std::string& caminho) {
  const std::string primeiro = caminho.substr(0, caminho.find('/'));
  if (primeiro.size() >= 2 && primeiro[0] == 'Q' && std::isupper(static_cast<unsigned char>(primeiro[1]))) return true;
  return primeiro.rfind("Qt", 0) == 0 || primeiro.rfind("qt", 0) == 0;
}

std::string Lista(const std::set<std::string>& s) {
  std::string r;
  for (const auto& x : s) r += (r.empty() ? "" : " ") + x;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: verifica_camadas <source folder> <rules file>\n";
    return 2;
  }
  const fs::path fontes = argv[1];
  std::ifstream arquivoRegras(argv[2]);
  if (!arquivoRegras) {
    std::cerr << "cannot read the rules file " << argv[2] << "\n";
    return 2;
  }
  std::map<std::string, Regra> regras;
  for (std::string linha; std::getline(arquivoRegras, linha);) {
    std::istringstream campos(linha);
    std::string pasta, modo;
    if (!(campos >> pasta >> modo)) continue;
    Regra& r = regras[pasta];
    r.qt = modo == "qt";
    for (std::string p; campos >> p;) r.permitidas.insert(p);
  }
  if (regras.empty()) {
    std::cerr << "no rules in " << argv[2] << "\n";
    return 2;
  }

  // Folder to folder (as paths under src/), with the first line that includes across.
  std::map<std::string, std::map<std::string, std::string>> entrePastas;
  int falhas = 0, arquivos = 0;
  for (const auto& [pasta, regra] : regras) {
    const fs::path raiz = fontes / pasta;
    if (!fs::is_directory(raiz)) continue;
    std::vector<fs::path> lista;
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".cc")) lista.push_back(e.path());
    }
    std::sort(lista.begin(), lista.end());
    for (const fs::path& arquivo : lista) {
      ++arquivos;
      std::ifstream f(arquivo);
      int numero = 0;
      for (std::string linha; std::getline(f, linha);) {
        ++numero;
        Inclusao inc;
        if (!LeInclusao(linha, inc)) continue;
        const std::string origem = fs::relative(arquivo.parent_path(), fontes).generic_string();
        const std::string destino = fs::path(inc.caminho).parent_path().generic_string();
        if (!inc.angular && !destino.empty() && destino != origem && fs::is_directory(fontes / destino))
          entrePastas[origem].try_emplace(destino, fs::relative(arquivo, fontes.parent_path()).generic_string() + ":" +
                                                       std::to_string(numero));
        std::string motivo;
        const auto barra = inc.caminho.find('/');
        const std::string primeiro = barra == std::string::npos ? "" : inc.caminho.substr(0, barra);
        if (inc.caminho.rfind("../", 0) == 0 || inc.caminho.find("/../") != std::string::npos) {
          motivo = "a relative path out of the folder; name the header from src/";
        } else if (!primeiro.empty() && fs::is_directory(fontes / primeiro) && !regra.permitidas.count(primeiro)) {
          motivo = "the folder " + pasta + " may include only: " + Lista(regra.permitidas);
        } else if (inc.angular && !regra.qt && EhQt(inc.caminho)) {
          motivo = "the folder " + pasta + " is Qt-free";
        }
        if (!motivo.empty()) {
          std::cout << fs::relative(arquivo, fontes.parent_path()).generic_string() << ":" << numero << ": "
                    << SemEspacos(linha) << ": " << motivo << "\n";
          ++falhas;
        }
      }
    }
  }
  for (const auto& [a, destinos] : entrePastas)
    for (const auto& [b, linha] : destinos) {
      const auto volta = entrePastas.find(b);
      if (a < b && volta != entrePastas.end() && volta->second.count(a)) {
        std::cout << a << " and " << b << " include each other: " << linha << " and " << volta->second.at(a)
                  << "; move what both need into a folder of its own\n";
        ++falhas;
      }
    }
  std::cout << arquivos << " files checked, " << falhas << " includes against the layers\n";
  return falhas == 0 ? 0 : 1;
}
