#include "core/pasta_programa.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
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

PastaPrograma PastaPrograma::Determina(const std::optional<std::string>& home) {
  if (home && !home->empty()) return PastaPrograma(fs::absolute(*home));
  if (const char* env = std::getenv("QUORVANT_HOME"); env && *env) return PastaPrograma(fs::absolute(env));
  return PastaPrograma(PastaDoExecutavel());
}

}  // namespace quorvant
