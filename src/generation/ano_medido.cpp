/*
 * Turns a climate-file format into its display name for messages.
 */
#include "generation/ano_medido.h"

namespace quorvant {

const char* NomeFormatoArquivo(FormatoArquivoClima formato) {
  switch (formato) {
    case FormatoArquivoClima::AnoClimatico: return "ano climático";
    case FormatoArquivoClima::Epw: return "EPW";
    case FormatoArquivoClima::SamCsv: return "SAM CSV";
    case FormatoArquivoClima::Tmy3: return "TMY3";
    case FormatoArquivoClima::CsvQuorvant: return "CSV";
    case FormatoArquivoClima::Inmet: return "INMET";
  }
  // Reached only for a value outside the listed enumerators, which then gets an empty name.
  return "";
}

}  // namespace quorvant
