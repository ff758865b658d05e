#pragma once
// Files of the generation chain, below the program folder, and a buffered writer of
// text lines (Latin-1, CR LF) that replaces its target only when complete.
#include <memory>
#include <string>
#include <string_view>

#include "core/arquivo_atomico.h"
#include "core/pasta_programa.h"
#include "core/resultado.h"

namespace quorvant {

inline constexpr const char* kArquivoMatrizesMarkov = "dados/matmark1.dat";
inline constexpr const char* kArquivoMinDif = "dados/mindif.dat";
inline constexpr const char* kArquivoKtDiario = "dados/Nanos.KTD";
inline constexpr const char* kArquivoRadDiaria = "dados/Nanos.RGD";  // later the hourly ETRH, DIR, DIF
inline constexpr const char* kArquivoKtHorario = "dados/Nanos.KTH";
inline constexpr const char* kArquivoGloHoraria = "dados/Nanos.RGH";
inline constexpr const char* kArquivoInclinada = "dados/Nanos.RGI";
inline constexpr const char* kPastaDadosClima = "Projeto/DadosClima";
inline constexpr const char* kArquivoClimaRelativo = "Projeto/DadosClima/DadosClima.met";

// "Projeto/DadosClima/Mult<j>.MAI" for extra surface j (1-based).
std::string ArquivoSuperficieExtra(int j);

// Creates the folders "dados" and "Projeto/DadosClima" when missing.
Status PreparaPastas(const PastaPrograma& pasta);

// Builds lines in a buffer written to the file each time it holds `descarga` bytes.
// A climate-year file (".met") is read back with the year's loader before it replaces
// the old one: a year the program would refuse is never put in place.
class EscritorLinhas {
 public:
  static constexpr std::size_t kDescargaPadrao = std::size_t{1} << 20;
  explicit EscritorLinhas(const std::filesystem::path& destino, std::size_t descarga = kDescargaPadrao);
  // An intermediate file of the chain (dados/): replaced by rename, not flushed to the disk.
  EscritorLinhas(const std::filesystem::path& destino, Durabilidade durabilidade);

  // The line being built; Termina() ends it with CR LF.
  std::string& linha() { return buffer_; }
  void Termina();
  // A whole line of UTF-8 text, written in Latin-1.
  void LinhaTexto(std::string_view utf8);

  // Writes what is left and renames the file over its target.
  Status Confirma();

 private:
  void Descarrega();

  ArquivoAtomico arquivo_;
  std::size_t descarga_;
  std::string buffer_;
};

}  // namespace quorvant
