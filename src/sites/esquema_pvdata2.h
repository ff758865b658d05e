#pragma once
// Layout of the station database dados/pvdata2.db: table and column names, the schema
// text (the contents of src/sites/pvdata2_schema.sql), its creation and its check.
#include <array>
#include <filesystem>
#include <string_view>

#include "core/resultado.h"

namespace quorvant {

class ConexaoSqlite;

// Column of the station name in every table.
inline constexpr std::string_view kColunaEstacao = "Estação";

// Month columns, January to December (index 0 to 11).
inline constexpr std::array<std::string_view, 12> kColunasMeses = {
    "Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

inline constexpr std::string_view kTabelaRelacao = "relacao";
inline constexpr std::string_view kTabelaRadiacao = "Radiacao";
inline constexpr std::string_view kTabelaTemperaturaMaxima = "TemperaturaMaxima";
inline constexpr std::string_view kTabelaTemperaturaMedia = "TemperaturaMedia";
inline constexpr std::string_view kTabelaTemperaturaMinima = "TemperaturaMinima";
inline constexpr std::string_view kTabelaUmidadeRelativa = "UmidadeRelativa";
inline constexpr std::string_view kTabelaInsolacao = "Insolacao";
inline constexpr std::string_view kTabelaNebulosidade = "Nebulosidade";
// The other normals, altitude and station code (sites/campos_normais.h names its month
// columns "<prefixo>_<Mês>"). Optional: a database without it is still a valid one.
inline constexpr std::string_view kTabelaNormaisComplementares = "NormaisComplementares";
inline constexpr std::string_view kColunaAltitude = "Altitude";
inline constexpr std::string_view kColunaCodigoOmm = "CodigoOMM";

// Relative path of the database in the program folder.
inline constexpr std::string_view kArquivoBancoEstacoes = "dados/pvdata2.db";

// The SQL text that creates an empty database (tables and indexes).
std::string_view EsquemaPvdata2();

// Creates a new, empty database with the schema. The file is built under a temporary
// name beside the destination and renamed at the end, so a failure leaves nothing
// behind. Fails when the destination exists.
Status CriaBancoVazio(const std::filesystem::path& arquivo);

// Checks that the open database has every table with the columns the program reads
// and writes (names matched without regard to ASCII letter case). A file that is not
// a database also fails here. The table of the other normals may be missing; when it
// is there it must have all its columns.
Status VerificaEsquema(const ConexaoSqlite& conexao);

}  // namespace quorvant
