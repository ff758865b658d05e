#pragma once
// The program folder: VELTAR.ini, dados/, Figuras/ and Projeto/DadosClima/.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvant {

class PastaPrograma {
 public:
  PastaPrograma() = default;
  explicit PastaPrograma(std::filesystem::path raiz) : raiz_(std::move(raiz)) {}

  const std::filesystem::path& raiz() const { return raiz_; }

  // Path of a file or folder below the program folder, written with "/" or "\".
  // Each component is matched without regard to letter case against what exists;
  // components that do not exist are kept as written (so new files get that name).
  std::filesystem::path Caminho(std::string_view relativo) const;

  // True when the named file or folder exists (letter case ignored).
  bool Existe(std::string_view relativo) const;

  // --home DIR when given, else QUORVANT_HOME when set and not empty, else the
  // folder of the running executable.
  static PastaPrograma Determina(const std::optional<std::string>& home);

  // Folder holding the running executable.
  static std::filesystem::path PastaDoExecutavel();

 private:
  std::filesystem::path raiz_;
};

// Finds `nome` inside `pasta` without regard to ASCII letter case; an exact match wins.
std::optional<std::filesystem::path> ProcuraSemCaixa(const std::filesystem::path& pasta,
                                                     std::string_view nome);

}  // namespace quorvant
