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

  // What decides the program folder; DoProcesso() reads it from the running process.
  struct Ambiente {
    std::optional<std::string> home;          // --home
    std::optional<std::string> quorvantHome;  // QUORVANT_HOME
    std::optional<std::string> xdgDataHome;   // XDG_DATA_HOME
    std::optional<std::string> homeUsuario;   // HOME
    std::filesystem::path pastaExecutaveis;
    static Ambiente DoProcesso(const std::optional<std::string>& home);
  };

  // --home DIR when given, else QUORVANT_HOME when set and not empty, else the folder of
  // the running executable when it holds VELTAR.ini. An installed program (executables
  // without VELTAR.ini, whose shipped data lie in <prefix>/share/quorvant), or one whose
  // folder cannot be written, uses the per-user folder $XDG_DATA_HOME/quorvant
  // (~/.local/share/quorvant); the installer fills it on first use.
  static PastaPrograma Determina(const Ambiente& ambiente);
  static PastaPrograma Determina(const std::optional<std::string>& home) {
    return Determina(Ambiente::DoProcesso(home));
  }

  // Folder holding the running executable.
  static std::filesystem::path PastaDoExecutavel();

  // The shipped program folder the installer copies from: the executables' folder when
  // it holds VELTAR.ini (a build, or a program folder copied as a whole), else
  // <prefix>/share/quorvant of an installation in <prefix>/bin or <prefix>/lib/quorvant.
  static std::optional<std::filesystem::path> PastaEntregue(const std::filesystem::path& pastaExecutaveis);

  // $XDG_DATA_HOME/quorvant, else $HOME/.local/share/quorvant; none without either.
  static std::optional<std::filesystem::path> PastaDoUsuario(const Ambiente& ambiente);

 private:
  std::filesystem::path raiz_;
};

// Finds `nome` inside `pasta` without regard to ASCII letter case; an exact match wins.
std::optional<std::filesystem::path> ProcuraSemCaixa(const std::filesystem::path& pasta,
                                                     std::string_view nome);

}  // namespace quorvant
