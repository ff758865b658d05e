#pragma once
// The two comma-separated export files of the monthly bar-chart window (and of
// "quorvant-cli exportar"): mean hourly irradiation of each month's typical day and
// mean daily irradiation of each month. Latin-1 text with CR LF line ends.
#include <filesystem>
#include <string>

#include "core/resultado.h"
#include "generation/ano_climatico.h"
#include "results/tabelas_resultados.h"

namespace quorvant {

inline constexpr const char* kTituloExportacaoHoraria = "Arquivo exportado pelo Programa QUORVANT 2 - Irradiâncias Médias (W/m²)";
// Direct and diffuse are always those on the collector surface; every column names its plane.
inline constexpr const char* kColunasExportacaoHoraria =
    "Mês,Hora,Global horizontal,Direta inclinada,Difusa inclinada,Total inclinada";
inline constexpr const char* kTituloExportacaoDiaria = "Arquivo exportado pelo Programa QUORVANT 2 - Irradiação Média (kWh/m²/dia)";
inline constexpr const char* kColunasExportacaoDiaria =
    "Mês,Global horizontal,Direta inclinada,Difusa inclinada,Total inclinada";

// "Cidade: <nome>; Azimute: <azimute>; Inclinação: <inclinação>; Latitude: <latitude>;
// Longitude: <longitude>", the numbers as the climate-year header writes them and the
// tilt unsigned. The parts are parted by semicolons, so a reader of the comma-separated
// lines can still tell them apart.
std::string LinhaLocalizacao(const CabecalhoAno& cabecalho);

// Extension of the export files, named by the file dialogs' filter.
inline constexpr const char* kExtensaoExportacao = ".dat";
// The name typed in an export dialog with ".dat" added when it has no extension of its
// own (a final dot followed by one to four letters or digits): "Horaria - S. Paulo"
// becomes "Horaria - S. Paulo.dat", "medias.txt" stays.
std::string NomeComExtensaoExportacao(const std::string& nome);

// Whole file texts, UTF-8, every line ended by CR LF: 3 + 12 × 18 lines and 3 + 12 lines.
std::string TextoExportacaoHoraria(const TabelasResultados& tabelas, const CabecalhoAno& cabecalho);
std::string TextoExportacaoDiaria(const TabelasResultados& tabelas, const CabecalhoAno& cabecalho);

// Writes both files in Latin-1. Both destinations are checked first (VerificaDestino),
// and the same file for both is refused; each is written through a temporary file and
// renamed into place only after both were written in full, so a failure replaces
// neither and never leaves a partial file where a good one was. `origem`, the file the
// year was read from, is never written over.
// The site line is the year's header's.
Status ExportaResultados(const DadosAnoClimatico& dados, const std::filesystem::path& arquivoHoraria, const std::filesystem::path& arquivoDiaria,
                         const std::filesystem::path& origem = {});

// Text of the message that ends a successful export (lines separated by "\n").
// `pastaPadrao`: the program folder's Projeto/DadosClima folder, named whatever folder
// was chosen; the two file names are shown as given.
std::string MensagemExportacao(const std::filesystem::path& pastaPadrao, const std::string& arquivoHoraria,
                               const std::string& arquivoDiaria);

}  // namespace quorvant
