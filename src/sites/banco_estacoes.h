#pragma once
// The station database dados/pvdata2.db: counting, loading, saving and deleting
// stations. Every operation opens the file afresh and closes it before returning.
// Reading opens it read-only; writing opens it read-write without ever creating it.
// A missing file, a file that is not a database or one without the expected tables
// and columns gives a Portuguese message and changes nothing. Station names are always
// passed to SQL as bound parameters; names are matched without regard to ASCII case.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"
#include "core/trad.h"

namespace quorvant {

class ConexaoSqlite;
class Matrizes;

// dados/pvdata2.db in the program folder.
std::filesystem::path CaminhoBancoEstacoes(const PastaPrograma& pasta);

// Runs "SELECT count(Estação) as NumCid From Relacao;" on the database `banco`: gives
// NumCid + 1, or 0 when the query gives no row or a Null count (the size of the station
// list before its first load).
Resultado<int16_t> ContaEstacoesBanco(const std::filesystem::path& banco);

// Every station in the row order of relacao: name; position = stored degrees (as single
// precision) x 100 rounded half to even; the 60 monthly values (humidity rounded half to
// even); months of a table without the station's row stay 0. A station without a
// Radiacao row but with Insolacao and Nebulosidade rows takes its radiation from map
// grid 1 at its position / 1000. A Null station name is an error.
// The other normals, altitude and code come from NormaisComplementares when the database
// has that table (Null: not known); then every station's unknown values are estimated
// from the other stations' own values (CompletaNormais).
Resultado<std::vector<tRad>> LeEstacoes(const std::filesystem::path& banco, const Matrizes& matrizes);

// Adds or edits the station registro.nome in one transaction: its relacao row (degrees =
// hundredths / 100 in single precision) and its five monthly rows, and its row of the
// other normals (replaced; none when the record knows none; skipped in a database
// without that table). Insolacao and Nebulosidade are never written. A failure rolls
// everything back.
Status GravaEstacao(const std::filesystem::path& banco, const tRad& registro);

// Deletes every row of registro.nome from the six tables and writes the record, in one
// transaction (the manual entry's store of an existing station).
Status SubstituiEstacao(const std::filesystem::path& banco, const tRad& registro);

// Stores a new station in one transaction. When a station of that name (ASCII letter
// case ignored) is already there: with `substituir` its rows are deleted and the record
// written in the same transaction; without, nothing changes and the message (which
// begins with kMensagemEstacaoExistente's text) says so.
inline constexpr const char* kMensagemEstacaoExistente = "Já existe no banco de dados uma estação chamada";
Status IncluiEstacao(const std::filesystem::path& banco, const tRad& registro, bool substituir);

// Deletes the station's rows from NormaisComplementares (when there), Radiacao,
// TemperaturaMaxima, TemperaturaMedia, TemperaturaMinima, UmidadeRelativa and relacao,
// in that order and in one transaction.
// A name without rows changes nothing and succeeds.
Status ApagaEstacaoBanco(const std::filesystem::path& banco, std::string_view nome);

// On an open connection inside a transaction: makes sure the monthly table has a row
// for the name (inserting one holding only the name when there is none), so the caller
// can then set the month columns. The table must be one of the five monthly tables.
Status PosicionaEstacao(const ConexaoSqlite& conexao, std::string_view tabela, std::string_view nome);

// Degrees in single precision as hundredths, rounded half to even, kept within 16 bits
// (non-finite gives 0).
int16_t GrausParaCentesimos(double graus);

}  // namespace quorvant
