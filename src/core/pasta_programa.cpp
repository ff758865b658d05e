#include "core/pasta_programa.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quorvant {

namespace fs = std::filesystem;

namespace {

char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Minuscula(a[i]) != Minuscula(b[i])) return false;
  return true;
}

}  // namespace

std::optional<fs::path> ProcuraSemCaixa(const fs::path& pasta, std::string_view nome) {
  std::error_code ec;
  fs::path exato = pasta / fs::path(std::string(nome));
  if (fs::exists(exato, ec)) return exato;
  fs::directory_iterator it(pasta, ec);
  if (ec) return std::nullopt;
  for (const auto& entrada : it) {
    if (IguaisSemCaixa(entrada.path().filename().string(), nome)) return entrada.path();
  }
  return std::nullopt;
}

fs::path PastaPrograma::Caminho(std::string_view relativo) const {
  fs::path atual = raiz_;
  bool existe = true;
  size_t inicio = 0;
  while (inicio <= relativo.size()) {
    size_t fim = relativo.find_first_of("/\\", inicio);
    if (fim == std::string_view::npos) fim = relativo.size();
    std::string_view parte = relativo.substr(inicio, fim - inicio);
    if (!parte.empty()) {
      std::optional<fs::path> achado;
      if (existe) achado = ProcuraSemCaixa(atual, parte);
      if (achado) {
        atual = *achado;
      } else {
        existe = false;
        atual /= fs::path(std::string(parte));
      }
    }
    inicio = fim + 1;
  }
  return atual;
}

bool PastaPrograma::Existe(std::string_view relativo) const {
  std::error_code ec;
  return fs::exists(Caminho(relativo), ec);
}

fs::path PastaPrograma::PastaDoExecutavel() {
#ifdef _WIN32
  wchar_t buffer[MAX_PATH * 4];
  DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
  return fs::path(std::wstring(buffer, n)).parent_path();
#else
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path();
  return exe.parent_path();
#endif
}

namespace {

std::optional<std::string> Variavel(const char* nome) {
  const char* v = std::getenv(nome);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

bool TemVeltar(const fs::path& pasta) { return ProcuraSemCaixa(pasta, "VELTAR.ini").has_value(); }

bool PodeEscrever(const fs::path& pasta) {
#ifdef _WIN32
  (void)pasta;
  return true;
#else
  return ::access(pasta.c_str(), W_OK) == 0;
#endif
}

}  // namespace

PastaPrograma::Ambiente PastaPrograma::Ambiente::DoProcesso(const std::optional<std::string>& home) {
  Ambiente a;
  a.home = home;
  a.quorvantHome = Variavel("QUORVANT_HOME");
  a.xdgDataHome = Variavel("XDG_DATA_HOME");
  a.homeUsuario = Variavel("HOME");
  a.pastaExecutaveis = PastaDoExecutavel();
  return a;
}

std::optional<fs::path> PastaPrograma::PastaEntregue(const fs::path& pastaExecutaveis) {
  if (TemVeltar(pastaExecutaveis)) return pastaExecutaveis;
  // <prefix>/bin/ and <prefix>/lib/quorvant/ both find <prefix>/share/quorvant.
  for (const fs::path& prefixo : {pastaExecutaveis.parent_path(), pastaExecutaveis.parent_path().parent_path()}) {
    const fs::path dados = prefixo / "share" / "quorvant";
    if (TemVeltar(dados)) return dados;
  }
  return std::nullopt;
}

std::optional<fs::path> PastaPrograma::PastaDoUsuario(const Ambiente& a) {
  // XDG asks for an absolute path; a relative one is ignored.
  if (a.xdgDataHome && fs::path(*a.xdgDataHome).is_absolute()) return fs::path(*a.xdgDataHome) / "quorvant";
  if (a.homeUsuario) return fs::absolute(*a.homeUsuario) / ".local" / "share" / "quorvant";
  return std::nullopt;
}

PastaPrograma PastaPrograma::Determina(const Ambiente& a) {
  if (a.home && !a.home->empty()) return PastaPrograma(fs::absolute(*a.home));
  if (a.quorvantHome) return PastaPrograma(fs::absolute(*a.quorvantHome));
  const fs::path& exe = a.pastaExecutaveis;
  if (TemVeltar(exe)) return PastaPrograma(exe);
  const bool instalado = PastaEntregue(exe).has_value();
  if (instalado || !PodeEscrever(exe)) {
    if (auto usuario = PastaDoUsuario(a)) return PastaPrograma(*usuario);
  }
  return PastaPrograma(exe);
}

}  // namespace quorvant
