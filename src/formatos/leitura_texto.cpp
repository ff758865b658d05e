/*
 * Splits a weather file's text into numbered lines and comma-separated fields, turns fields into
 * strictly checked numbers, builds the Portuguese messages that name a line and a field, and
 * closes a year of hourly series. Records come from LinhasTexto, are split by SeparaComoColunas or
 * CamposCsv, and their fields are converted by Numero, Inteiro or InteiroNaFaixa. Each record's
 * date goes to one SequenciaHoraria, whose true or false says whether the hour is kept.
 * CompletaAno then checks that the sequence ended on whole years and fills short NaN gaps in every
 * series, using AnoMedido::linha (one line number per kept hour) for its messages.
 */
#include "formatos/leitura_texto.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/calendario.h"
#include "core/latin1.h"
#include "core/texto_decimal.h"
#include "generation/ano_medido.h"
#include "generation/parametros_geracao.h"

namespace quorvant::leitura {

namespace {

// Only space and tab are blanks here; SoLinhasEmBranco adds CR and LF itself.
bool Branco(char c) { return c == ' ' || c == '\t'; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

// A number as the user would write it: up to four decimals, without trailing zeros.
std::string TextoCurto(double v) { return DecimalSemZeros(v, 4, '.', true); }


}  // namespace

LinhasTexto::LinhasTexto(std::string_view texto) : texto_(texto) {
  // These bytes are the UTF-8 byte order mark; starting past them keeps it out of the first line's
  // first field.
  if (texto_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

// numero_ advances on each call, so Numero() afterwards is the number of the line just returned. A
// final LF leaves pos_ at the end, so no empty line follows it, and an empty text gives nothing at
// all.
std::optional<std::string_view> LinhasTexto::Proxima() {
  if (pos_ >= texto_.size()) return std::nullopt;
  const size_t fim = texto_.find('\n', pos_);
  std::string_view linha = texto_.substr(pos_, fim == std::string_view::npos ? std::string_view::npos : fim - pos_);
  pos_ = fim == std::string_view::npos ? texto_.size() : fim + 1;
  // Only one CR just before the LF is dropped, so LF and CR LF files give the same lines.
  if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
  ++numero_;
  return linha;
}

// Scans from pos_, the start of the first line not yet given, without moving it.
bool LinhasTexto::SoLinhasEmBranco() const {
  for (size_t i = pos_; i < texto_.size(); ++i)
    if (!Branco(texto_[i]) && texto_[i] != '\r' && texto_[i] != '\n') return false;
  return true;
}

Resultado<std::optional<std::string_view>> LinhasTexto::ProximoRegistro() {
  using R = Resultado<std::optional<std::string_view>>;
  const auto linha = Proxima();
  // The end of the text, or a line with anything besides blanks, is returned as it is.
  if (!linha || !Apara(*linha).empty()) return R::ok(linha);
  // Blank lines that only close the text end the table instead of failing.
  if (SoLinhasEmBranco()) return R::ok(std::nullopt);
  // numero_ is the blank line's own number, since Proxima has already counted it.
  return R::falha(NaLinha(numero_, "linha em branco entre os registros."));
}

void ReservaUmAno(AnoMedido& ano) {
  // Only capacity changes here; every series keeps its current size.
  for (auto* v : {&ano.glo, &ano.dif, &ano.temperatura, &ano.umidade}) v->reserve(kHorasPorAno);
  ano.linha.reserve(kHorasPorAno);
}

Status ConfereCampos(int linha, size_t campos, size_t colunas) {
  if (campos == colunas) return Sucesso();
  return Falha(NaLinha(linha, "a linha deve ter " + std::to_string(colunas) +
                                  " campos, como a linha das colunas, mas tem " + std::to_string(campos) + "."));
}

// campos is cleared and refilled, so one vector can serve every record; a quoted field is not
// understood here, and its commas count as separators.
Status SeparaComoColunas(int linha, std::string_view texto, size_t colunas, std::vector<std::string_view>& campos) {
  SeparaVirgulas(texto, campos);
  return ConfereCampos(linha, campos.size(), colunas);
}

// Gives one field more than the number of separating commas: an empty line gives one empty field,
// and "a," gives "a" and an empty field. Unquoted fields keep their blanks.
Resultado<std::vector<std::string>> CamposCsv(std::string_view linha) {
  using R = Resultado<std::vector<std::string>>;
  std::vector<std::string> campos;
  size_t i = 0;
  while (true) {
    std::string campo;
    if (i < linha.size() && linha[i] == '"') {
      ++i;
      while (true) {
        if (i >= linha.size()) return R::falha("aspas abertas e não fechadas no campo " + std::to_string(campos.size() + 1));
        if (linha[i] == '"') {
          // Inside quotes a doubled quote is one literal quote: "a""b" gives a"b.
          if (i + 1 < linha.size() && linha[i + 1] == '"') {
            campo += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        campo += linha[i++];
      }
      // Only a comma or the end of the line may follow the closing quote; a blank there fails too.
      if (i < linha.size() && linha[i] != ',')
        return R::falha("texto depois das aspas que fecham o campo " + std::to_string(campos.size() + 1));
    } else {
      const size_t fim = linha.find(',', i);
      campo = std::string(linha.substr(i, fim == std::string_view::npos ? std::string_view::npos : fim - i));
      i = fim == std::string_view::npos ? linha.size() : fim;
    }
    campos.push_back(std::move(campo));
    // When a comma is the last character, the loop runs once more and adds an empty field.
    if (i >= linha.size()) break;
    ++i;  // the comma
  }
  return R::ok(std::move(campos));
}

// The views point into linha, which must outlive campos. There is always at least one field, one
// more than the number of commas.
void SeparaVirgulas(std::string_view linha, std::vector<std::string_view>& campos) {
  campos.clear();
  size_t i = 0;
  while (true) {
    const size_t fim = linha.find(',', i);
    if (fim == std::string_view::npos) {
      campos.push_back(linha.substr(i));
      return;
    }
    campos.push_back(linha.substr(i, fim - i));
    i = fim + 1;
  }
}

std::string_view Apara(std::string_view s) {
  while (!s.empty() && Branco(s.front())) s.remove_prefix(1);
  while (!s.empty() && Branco(s.back())) s.remove_suffix(1);
  return s;
}

// The shape is checked by hand before parsing, so text that std::from_chars would also take, such
// as inf or nan, is refused. Examples that pass: "1.5E-05", ".5", "-3".
std::optional<double> Numero(std::string_view campo) {
  std::string_view s = Apara(campo);
  if (s.empty()) return std::nullopt;
  size_t i = 0;
  bool negativo = false;
  // The sign is consumed here and applied at the end, because std::from_chars refuses a leading
  // plus.
  if (s[i] == '+' || s[i] == '-') negativo = s[i++] == '-';
  const size_t inicio = i;
  size_t digitos = 0;
  while (i < s.size() && Digito(s[i])) ++i, ++digitos;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && Digito(s[i])) ++i, ++digitos;
  }
  // Digits before and after the period are counted together: "1." and ".5" pass, a lone "." does
  // not.
  if (digitos == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t expoente = i;
    while (i < s.size() && Digito(s[i])) ++i;
    // An exponent mark needs at least one digit, so "1e" and "1e+" fail.
    if (i == expoente) return std::nullopt;
  }
  // Any trailing character, such as a unit or a second period, rejects the whole field.
  if (i != s.size()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(s.data() + inicio, s.data() + s.size(), v);
  // Overflow such as 1e999 is refused, either by the error code or by the finiteness check.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return negativo ? -v : v;
}

std::optional<int> Inteiro(std::string_view campo) {
  std::string_view s = Apara(campo);
  // Only one plus is removed, since std::from_chars takes a minus but no plus; "++5" fails on the
  // next line, and values outside int fail through the range error.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Text that is not an integer is quoted through Citado; a value outside [minimo, maximo] goes to
// ForaDaFaixa with no unit and no missing-value note.
Resultado<int> InteiroNaFaixa(int linha, std::string_view campo, std::string_view texto, int minimo, int maximo) {
  using R = Resultado<int>;
  const auto v = Inteiro(texto);
  if (!v) return R::falha(NoCampo(linha, campo, Citado(texto) + " não é um número inteiro."));
  if (*v < minimo || *v > maximo) return R::falha(ForaDaFaixa(linha, campo, *v, minimo, maximo, "", ""));
  return R::ok(*v);
}

std::string NaLinha(int linha, std::string_view texto) { return "Linha " + std::to_string(linha) + ": " + std::string(texto); }

std::string NoCampo(int linha, std::string_view campo, std::string_view texto) {
  return "Linha " + std::to_string(linha) + ", " + std::string(campo) + ": " + std::string(texto);
}

std::string NaoNumero(int linha, std::string_view campo, std::string_view texto) {
  return NoCampo(linha, campo, Citado(texto) + " não é um número.");
}

// Example: valor 75, minimo -70, maximo 70, unidade "°C" gives "75 está fora da faixa de -70 a 70
// °C."; a non-empty ausente is added in parentheses before the period.
std::string ForaDaFaixa(int linha, std::string_view campo, double valor, double minimo, double maximo,
                        std::string_view unidade, std::string_view ausente) {
  std::string t = TextoCurto(valor) + " está fora da faixa de " + TextoCurto(minimo) + " a " + TextoCurto(maximo) +
                  (unidade.empty() ? "" : " ") + std::string(unidade);
  if (!ausente.empty()) t += " (" + std::string(ausente) + ")";
  return NoCampo(linha, campo, t + ".");
}

std::string Citado(std::string_view campo) {
  std::string s = "\"";
  size_t n = 0;
  for (unsigned char c : campo) {
    // The count is in bytes: the 41st byte ends the quote with "...", so a field of exactly 40
    // bytes is shown whole.
    if (++n > 40) {
      s += "...";
      break;
    }
    // Control bytes become '?', so a tab or a stray CR cannot break the message; bytes from 0x80
    // up pass unchanged.
    s += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  }
  return s + "\"";
}

std::string TextoUtf8(std::string_view texto) {
  const std::string_view aparado = Apara(texto);
  // Valid UTF-8 is kept as it is; otherwise each byte is read as Latin-1 and converted.
  return EhUtf8Valido(aparado) ? std::string(aparado) : DeLatin1(aparado);
}

Resultado<bool> SequenciaHoraria::Registro(int mes, int dia, int hora, int linha) {
  using R = Resultado<bool>;
  // Failed records are counted too, so Fim can report how many records the file had.
  ++registros_;
  // Inside 29 February only its next hour is accepted, and it is dropped (false). horaBissexta_
  // holds the last hour seen, 0 to 23.
  if (horaBissexta_ >= 0) {
    if (horaBissexta_ < 23) {
      if (mes == 2 && dia == 29 && hora == horaBissexta_ + 1) {
        ++horaBissexta_;
        return R::ok(false);
      }
      return R::falha(NaLinha(linha, "esperado o registro de " + TextoDaHora(2, 29, horaBissexta_ + 1) + ", mas o registro é de " +
                                         TextoDaHora(mes, dia, hora) + " (as horas do ano devem vir em ordem, uma por linha)."));
    }
    // After hour 23 of 29 February, the same record is checked below as an ordinary hour, normally
    // 1 March 0:00.
    horaBissexta_ = -1;
  }
  // Only kept hours count, so a file is full at anosMaximos_ × kHorasPorAno of them, and any
  // record after that fails.
  if (mantidas_ >= anosMaximos_ * kHorasPorAno)
    return R::falha(NaLinha(linha, "registro além do fim do ano (31/12 das 23:00 às 24:00): um ano tem 8760 registros "
                                   "horários (8784 com o 29 de fevereiro)."));
  // k is the hour within the current year. For example, mantidas_ 30 gives k 30, day index 1 and
  // hour 6. In a second year, k starts again at 0.
  const int k = mantidas_ % kHorasPorAno;
  const auto [mesEsperado, diaEsperado] = MesEDiaDoAno(k / 24);
  const int horaEsperada = k % 24;
  if (mes == mesEsperado && dia == diaEsperado && hora == horaEsperada) {
    ++mantidas_;
    return R::ok(true);
  }
  // 29 February is recognised only where 1 March 0:00 is expected, so it must follow the last hour
  // of 28 February and begin at hour 0.
  if (mesEsperado == 3 && diaEsperado == 1 && horaEsperada == 0 && mes == 2 && dia == 29 && hora == 0) {
    horaBissexta_ = 0;
    return R::ok(false);
  }
  return R::falha(NaLinha(linha, "esperado o registro de " + TextoDaHora(mesEsperado, diaEsperado, horaEsperada) +
                                     ", mas o registro é de " + TextoDaHora(mes, dia, hora) +
                                     " (as horas do ano devem vir em ordem, uma por linha)."));
}

Status SequenciaHoraria::Fim(int ultimaLinha) const {
  // Success needs at least one kept hour, a whole number of years and no 29 February still open; a
  // file that ends inside 29 February fails.
  if (mantidas_ > 0 && mantidas_ % kHorasPorAno == 0 && horaBissexta_ < 0) return Sucesso();
  return Falha("O arquivo acaba na linha " + std::to_string(ultimaLinha) + " com " + std::to_string(registros_) +
               (registros_ == 1 ? " registro horário" : " registros horários") +
               ": um ano tem 8760 (8784 com o 29 de fevereiro).");
}

// Counts whole years only; Fim is the call that rejects a partial year.
int SequenciaHoraria::Anos() const { return mantidas_ / kHorasPorAno; }

Status PreencheLacunas(std::vector<double>& serie, const std::vector<int>& linha, std::string_view coluna,
                       bool opcional) {
  const size_t n = serie.size();
  // Otherwise linha must hold one line number per element, because the messages index it.
  if (n == 0) return Sucesso();
  size_t primeiroValor = n;
  for (size_t i = 0; i < n && primeiroValor == n; ++i)
    if (!std::isnan(serie[i])) primeiroValor = i;
  // When every value is missing, an optional column is emptied so that it reads as absent, and a
  // required column fails naming the first record's line.
  if (primeiroValor == n) {
    if (opcional) {
      serie.clear();
      return Sucesso();
    }
    return Falha(NaLinha(linha[0], "a coluna " + std::string(coluna) +
                                       " não tem nenhum valor no ano: todas as horas estão ausentes."));
  }
  // Runs are walked from the first value on, so a run that crosses the end of the series
  // is seen whole; the first run in file order is reported.
  std::optional<size_t> erroInicio;
  size_t erroTamanho = 0;
  std::vector<std::pair<size_t, size_t>> lacunas;  // start (index), length
  // k counts positions walked from primeiroValor while i wraps past the end, so a run that closes
  // the series and one that opens it are walked as one run.
  size_t k = 0;
  while (k < n) {
    const size_t i = (primeiroValor + k) % n;
    if (!std::isnan(serie[i])) {
      ++k;
      continue;
    }
    size_t tamanho = 0;
    while (k + tamanho < n && std::isnan(serie[(primeiroValor + k + tamanho) % n])) ++tamanho;
    if (tamanho > static_cast<size_t>(kMaiorLacunaPreenchida)) {
      // The run's first hour in file order: its start, or hour 0 when it wraps.
      const size_t primeiro = i + tamanho > n ? 0 : i;
      if (!erroInicio || primeiro < *erroInicio) {
        erroInicio = primeiro;
        erroTamanho = tamanho;
      }
    } else {
      lacunas.emplace_back(i, tamanho);
    }
    k += tamanho;
  }
  // When any run is too long, nothing is filled and the series is returned unchanged.
  if (erroInicio)
    return Falha(NaLinha(linha[*erroInicio], "faltam " + std::to_string(erroTamanho) + " horas seguidas de " +
                                                 std::string(coluna) + " a partir de " + TextoDaHoraDoAno(*erroInicio) +
                                                 ": só lacunas de até " + std::to_string(kMaiorLacunaPreenchida) +
                                                 " horas são preenchidas por interpolação."));
  // Example, n = 6: NaN, 2, NaN, NaN, 8, NaN. The runs are (2, 2) and (5, 2), the second wrapping
  // to index 0. The first becomes 4 and 6, between 2 and 8; the second becomes 6 and 4, from 8
  // back to 2.
  for (const auto& [inicio, tamanho] : lacunas) {
    // The neighbours are always original values, because maximal runs are separated by at least
    // one value.
    const double antes = serie[(inicio + n - 1) % n];
    const double depois = serie[(inicio + tamanho) % n];
    for (size_t j = 0; j < tamanho; ++j) {
      // f takes the values 1/(tamanho+1) up to tamanho/(tamanho+1), which spaces the filled hours
      // evenly between the two neighbours.
      const double f = static_cast<double>(j + 1) / static_cast<double>(tamanho + 1);
      serie[(inicio + j) % n] = antes + f * (depois - antes);
    }
  }
  return Sucesso();
}

// The sequence is checked first, so ano.anos is known before any series is filled; the first
// column that fails stops the rest.
Status CompletaAno(AnoMedido& ano, const SequenciaHoraria& sequencia, int ultimaLinha, const NomesColunas& nomes) {
  if (Status s = sequencia.Fim(ultimaLinha); !s) return s;
  ano.anos = sequencia.Anos();
  if (Status s = PreencheLacunas(ano.glo, ano.linha, nomes.glo); !s) return s;
  if (Status s = PreencheLacunas(ano.dif, ano.linha, nomes.dif); !s) return s;
  if (Status s = PreencheLacunas(ano.temperatura, ano.linha, nomes.temperatura); !s) return s;
  // When umidade's length differs from ano.Horas(), it becomes that many NaN, which the optional
  // call below then empties; the result is either a full humidity series or none.
  if (ano.umidade.size() != ano.Horas()) ano.umidade.assign(ano.Horas(), std::nan(""));
  return PreencheLacunas(ano.umidade, ano.linha, nomes.umidade, true);
}

}  // namespace quorvant::leitura
