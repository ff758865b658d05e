#pragma once
// Pieces shared by the readers of outside weather files: lines with their numbers, CSV
// fields, strict numbers, the order of the hours of a year and the filling of short gaps.
// Every failure is a Portuguese text that names the line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultado.h"
#include "formatos/limites_leitura.h"
#include "generation/ano_medido.h"

namespace quorvant::leitura {

// The lines of a text, each without its LF or CR LF, numbered from 1. A UTF-8 byte
// order mark at the start is skipped.
class LinhasTexto {
 public:
  explicit LinhasTexto(std::string_view texto);
  // The next line; nothing at the end of the text.
  std::optional<std::string_view> Proxima();
  // Number of the last line given (0 before the first).
  int Numero() const { return numero_; }
  // True when only blank lines are left.
  bool SoLinhasEmBranco() const;
  // The next record of a table: the next line, which must not be blank. Blank lines may
  // only close the text, and then give the end (nothing); a blank line before another
  // record fails, naming it.
  Resultado<std::optional<std::string_view>> ProximoRegistro();

 private:
  std::string_view texto_;
  size_t pos_ = 0;
  int numero_ = 0;
};

// The fields of one CSV line: commas separate them; a field may be quoted ("a,b", with
// "" for a quote inside). Fails on an unclosed quote or text after a closing quote.
Resultado<std::vector<std::string>> CamposCsv(std::string_view linha);

// Blanks (space, tab) removed at both ends.
std::string_view Apara(std::string_view s);

// The fields of a line split at every comma (no quoting), into `campos`.
void SeparaVirgulas(std::string_view linha, std::vector<std::string_view>& campos);

// Room for a year of hours in every series of `ano`.
void ReservaUmAno(AnoMedido& ano);

// Fails, naming record line `linha`, unless it has as many fields (`campos`) as the
// `colunas` of the line of the columns.
Status ConfereCampos(int linha, size_t campos, size_t colunas);
// The fields of record line `linha` split at every comma, into `campos`, checked by
// ConfereCampos.
Status SeparaComoColunas(int linha, std::string_view texto, size_t colunas, std::vector<std::string_view>& campos);

// A whole field as a finite number: blanks around it, an optional sign, digits with at
// most one period, an optional exponent ("1.5E-05", ".5"). Anything else is not a number.
std::optional<double> Numero(std::string_view campo);
// A whole field as an integer (blanks around it and a sign allowed), within int.
std::optional<int> Inteiro(std::string_view campo);

// Field `campo` of record line `linha` as a whole number within [minimo, maximo]; the
// failure names the line and the field.
Resultado<int> InteiroNaFaixa(int linha, std::string_view campo, std::string_view texto, int minimo, int maximo);

// "Linha 12: " + texto.
std::string NaLinha(int linha, std::string_view texto);
// "Linha 12, <campo>: " + texto.
std::string NoCampo(int linha, std::string_view campo, std::string_view texto);
// The messages of a field that is not a number, and of a value outside [minimo, maximo]
// (`ausente` tells how the format marks a missing value, e.g. "9999 indica valor
// ausente"; may be empty).
std::string NaoNumero(int linha, std::string_view campo, std::string_view texto);
std::string ForaDaFaixa(int linha, std::string_view campo, double valor, double minimo, double maximo,
                        std::string_view unidade, std::string_view ausente);
// A field quoted for a message: at most 40 characters, control characters as '?'.
std::string Citado(std::string_view campo);
// A name of the file as UTF-8 (read as Latin-1 when it is not valid UTF-8), trimmed.
std::string TextoUtf8(std::string_view texto);

// The order of the hourly records of a year: every clock hour of the 365 days once, in
// order, a 29 February allowed after 28 February (its 24 hours are then dropped).
class SequenciaHoraria {
 public:
  // `anosMaximos`: how many years a file may hold.
  explicit SequenciaHoraria(int anosMaximos = 1) : anosMaximos_(anosMaximos) {}
  // The record of `linha` is the hour starting at `hora` (0..23) of day `dia` of month
  // `mes`. True to keep it, false for an hour of 29 February; an error when it is not
  // the hour expected.
  Resultado<bool> Registro(int mes, int dia, int hora, int linha);
  // After the last record (the file's last line `ultimaLinha`): whole years or an error.
  Status Fim(int ultimaLinha) const;
  int Anos() const;

 private:
  int anosMaximos_;
  int mantidas_ = 0;       // hours kept
  int registros_ = 0;      // records seen, 29 February included
  int horaBissexta_ = -1;  // last hour of 29 February seen, −1 outside it
};

// Fills each run of missing hours (NaN) of at most kMaiorLacunaPreenchida hours by linear
// interpolation between the hours around it (the series is cyclic: its end joins its
// start). A longer run fails naming its first line (`linha` of each hour) and its hour;
// `coluna` names the quantity in the message. A series with no value at all fails too,
// unless `opcional`, which then is emptied.
Status PreencheLacunas(std::vector<double>& serie, const std::vector<int>& linha, std::string_view coluna,
                       bool opcional = false);

// Names of the columns of a format, for the messages of CompletaAno.
struct NomesColunas {
  std::string_view glo, dif, temperatura, umidade;
};

// After the last record: the count of whole years from `sequencia`, then the gaps of
// every column filled (PreencheLacunas; the humidity is optional).
Status CompletaAno(AnoMedido& ano, const SequenciaHoraria& sequencia, int ultimaLinha, const NomesColunas& nomes);

}  // namespace quorvant::leitura
