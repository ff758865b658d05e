// dados-instalador [PASTA]: installs the shipped data files and VELTAR.ini into the
// program folder PASTA (default: the program folder the program itself would use). The
// files come from the shipped program folder: the installer's own folder when it is a
// complete program folder (a build), else <prefix>/share/quorvant of an installation.
// Existing files are never overwritten; VELTAR.ini is written last, so its presence
// marks a finished installation.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/arquivo_atomico.h"
#include "core/pasta_programa.h"

namespace fs = std::filesystem;
using quorvant::PastaPrograma;

namespace {

constexpr const char* kArquivosDados[] = {"pvdata2.db", "matriz.dad", "estados.dat", "matmark1.dat", "contornos.dat", "FONTES.txt"};

bool CopiaSeFaltar(const fs::path& origem, const fs::path& destino) {
  std::error_code ec;
  if (fs::exists(destino, ec) || !fs::exists(origem, ec)) return true;
  fs::create_directories(destino.parent_path(), ec);
  auto status = quorvant::CopiaArquivoAtomico(origem, destino);
  if (!status) std::cerr << status.erro() << "\n";
  return static_cast<bool>(status);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path pastaExe = PastaPrograma::PastaDoExecutavel();
  const auto entregue = PastaPrograma::PastaEntregue(pastaExe);
  if (!entregue) {
    std::cerr << "Os dados do programa não foram encontrados junto a " << pastaExe.string()
              << " (VELTAR.ini ausente).\n";
    return 1;
  }
  const PastaPrograma fonte(*entregue);
  const PastaPrograma destino(argc > 1 ? PastaPrograma(fs::absolute(argv[1])) : PastaPrograma::Determina(std::nullopt));
  std::error_code ec;
  fs::create_directories(destino.raiz(), ec);
  fs::create_directories(destino.Caminho("Projeto/DadosClima"), ec);
  fs::create_directories(destino.Caminho("dados"), ec);
  if (ec) {
    std::cerr << "Não foi possível criar a pasta do programa " << destino.raiz().string() << "\n";
    return 1;
  }
  bool ok = true;
  for (const char* nome : kArquivosDados) {
    std::string rel = std::string("dados/") + nome;
    ok = CopiaSeFaltar(fonte.Caminho(rel), destino.Caminho(rel)) && ok;
  }
  if (fs::is_directory(fonte.Caminho("Figuras"), ec)) {
    for (const auto& e : fs::directory_iterator(fonte.Caminho("Figuras"), ec)) {
      if (e.is_regular_file())
        ok = CopiaSeFaltar(e.path(), destino.Caminho("Figuras/" + e.path().filename().string())) && ok;
    }
  }
  if (!ok) return 1;
  if (!CopiaSeFaltar(fonte.Caminho("VELTAR.ini"), destino.Caminho("VELTAR.ini"))) return 1;
  if (!destino.Existe("VELTAR.ini")) {
    auto s = quorvant::EscreveArquivoAtomico(destino.Caminho("VELTAR.ini"), "0\r\n");
    if (!s) {
      std::cerr << s.erro() << "\n";
      return 1;
    }
  }
  return 0;
}
