// The EPW reader.
#include <cmath>

#include "formatos/leitores_anos.h"
#include "formatos/leitura_texto.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

namespace {

using namespace leitura;

// Every data record must have exactly this many comma-separated fields.
constexpr int kCamposRegistro = 35;
// The eight header lines in their required order. Each must start with its key followed by a
// comma.
constexpr const char* kChaves[8] = {"LOCATION",   "DESIGN CONDITIONS", "TYPICAL/EXTREME PERIODS", "GROUND TEMPERATURES",
                                    "HOLIDAYS/DAYLIGHT SAVINGS", "COMMENTS 1", "COMMENTS 2", "DATA PERIODS"};

// A field of a record that the program uses: its number in the data dictionary, its
// name for the messages, its range and the dictionary's missing value (a value at or
// above it is missing).
struct CampoEpw {
  int numero;
  const char* nome;
  double minimo, maximo;
  // When true, both ends of the range are exclusive, not only the minimum; see the checks in
  // Valor.
  bool minimoExclusivo;
  double ausente;
  const char* unidade;
  const char* notaAusente;
};

// Temperature must lie strictly inside its range. Any value of 99.9 or more is missing, not out of
// range.
constexpr CampoEpw kBulboSeco{7, "campo 7 (temperatura de bulbo seco)", kTemperaturaMinima, kTemperaturaMaxima, true,
                              99.9, "°C", "99.9 indica valor ausente"};
constexpr CampoEpw kUmidade{9, "campo 9 (umidade relativa)", 0, kUmidadeMaxima, false, 999, "%", "999 indica valor ausente"};
constexpr CampoEpw kGlobal{14, "campo 14 (radiação global horizontal)", 0, kIrradiacaoMaximaHora, false, 9999, "Wh/m²",
                           "9999 indica valor ausente"};
constexpr CampoEpw kDireta{15, "campo 15 (radiação direta normal)", 0, kIrradiacaoMaximaHora, false, 9999, "Wh/m²",
                           "9999 indica valor ausente"};
constexpr CampoEpw kDifusa{16, "campo 16 (radiação difusa horizontal)", 0, kIrradiacaoMaximaHora, false, 9999, "Wh/m²",
                           "9999 indica valor ausente"};

// The checks run in order: the field must be a number, then a value at or above the missing marker
// becomes NaN before any range test, then the range. So "999" humidity is NaN, while "-1" fails.
Resultado<double> Valor(const std::vector<std::string_view>& campos, const CampoEpw& c, int linha) {
  using R = Resultado<double>;
  const std::string_view texto = campos[static_cast<size_t>(c.numero - 1)];
  const auto v = Numero(texto);
  if (!v) return R::falha(NaoNumero(linha, c.nome, texto));
  if (*v >= c.ausente) return R::ok(std::nan(""));
  const bool abaixo = c.minimoExclusivo ? *v <= c.minimo : *v < c.minimo;
  const bool acima = c.minimoExclusivo ? *v >= c.maximo : *v > c.maximo;
  if (abaixo || acima) return R::falha(ForaDaFaixa(linha, c.nome, *v, c.minimo, c.maximo, c.unidade, c.notaAusente));
  return R::ok(*v);
}

// A number of a header line within [minimo, maximo].
Resultado<double> NumeroCabecalho(std::string_view texto, int linha, const char* nome, double minimo, double maximo,
                                  const char* unidade) {
  using R = Resultado<double>;
  const auto v = Numero(texto);
  if (!v) return R::falha(NaoNumero(linha, nome, texto));
  if (*v < minimo || *v > maximo) return R::falha(ForaDaFaixa(linha, nome, *v, minimo, maximo, unidade, ""));
  return R::ok(*v);
}

// The line must have exactly 10 fields. Fields 1-3 give the names, 6-8 the position and zone, and
// 9 the altitude; the fields at 4 and 5 are not read.
Status LeLocal(std::string_view linha, AnoMedido& ano) {
  std::vector<std::string_view> c;
  SeparaVirgulas(linha, c);
  if (c.size() != 10)
    return Falha(NaLinha(1, "LOCATION deve ter 10 campos (cidade, estado, país, fonte, WMO, latitude, longitude, fuso "
                            "e altitude), mas tem " + std::to_string(c.size()) + "."));
  ano.nome = TextoUtf8(c[1]);
  ano.estado = TextoUtf8(c[2]);
  ano.pais = TextoUtf8(c[3]);
  const auto lat = NumeroCabecalho(c[6], 1, "latitude de LOCATION", -90, 90, "graus");
  if (!lat) return Falha(lat.erro());
  const auto lon = NumeroCabecalho(c[7], 1, "longitude de LOCATION", -180, 180, "graus");
  if (!lon) return Falha(lon.erro());
  const auto fuso = NumeroCabecalho(c[8], 1, "fuso horário de LOCATION", -12, 14, "horas");
  if (!fuso) return Falha(fuso.erro());
  ano.latitude = *lat;
  // The file gives east as positive and the year stores the opposite sign, so a longitude of -46.6
  // is kept as 46.6.
  ano.longitude = -*lon;  // east positive in the file
  ano.fuso = *fuso;
  // The elevation is not needed to read the year: a bad one is only not kept.
  if (const auto altitude = Numero(c[9]); altitude && *altitude >= -1000 && *altitude <= 10000) ano.altitude = *altitude;
  return Sucesso();
}

// At least seven fields are needed. Only the period count and the records per hour are checked,
// and both must be 1; the period's start and end are not read.
Status LePeriodos(std::string_view linha, int numero) {
  std::vector<std::string_view> c;
  SeparaVirgulas(linha, c);
  // Indexes are guarded, so a short line reaches the message below instead of reading past the
  // fields.
  const auto periodos = c.size() > 1 ? Inteiro(c[1]) : std::nullopt;
  const auto porHora = c.size() > 2 ? Inteiro(c[2]) : std::nullopt;
  if (!periodos || !porHora || c.size() < 7)
    return Falha(NaLinha(numero, "DATA PERIODS deve dar o número de períodos, de registros por hora, e o nome, o dia da "
                                 "semana, o início e o fim do período."));
  if (*periodos != 1)
    return Falha(NaLinha(numero, "o arquivo tem " + std::to_string(*periodos) +
                                     " períodos de dados; só é aceito um período de um ano inteiro."));
  if (*porHora != 1)
    return Falha(NaLinha(numero, "o arquivo tem " + std::to_string(*porHora) +
                                     " registros por hora; só são aceitos registros horários (1 por hora)."));
  return Sucesso();
}

// A column kept only for exports: its value when it is a number in [minimo, maximo]
// below the missing value, else NaN.
double ValorTolerante(std::string_view texto, double minimo, double maximo, double ausente) {
  const auto v = Numero(texto);
  if (!v || *v >= ausente || *v < minimo || *v > maximo) return std::nan("");
  return *v;
}

}  // namespace

Resultado<AnoMedido> LeEpw(std::string_view texto) {
  using R = Resultado<AnoMedido>;
  AnoMedido ano;
  ano.formato = FormatoArquivoClima::Epw;
  LinhasTexto linhas(texto);
  // Only LOCATION and DATA PERIODS are parsed; the other six lines only need their key.
  for (int i = 0; i < 8; ++i) {
    const auto linha = linhas.Proxima();
    const std::string chave = std::string(kChaves[i]) + ",";
    if (!linha) return R::falha("O arquivo acaba na linha " + std::to_string(i) + ", antes da linha " + kChaves[i] +
                                " do cabeçalho EPW.");
    if (linha->substr(0, chave.size()) != chave)
      return R::falha(NaLinha(i + 1, std::string("a linha ") + std::to_string(i + 1) + " do cabeçalho EPW deve começar por " +
                                         kChaves[i] + ","));
    if (i == 0) {
      if (Status s = LeLocal(*linha, ano); !s) return R::falha(s.erro());
    } else if (i == 7) {
      if (Status s = LePeriodos(*linha, i + 1); !s) return R::falha(s.erro());
    }
  }

  // Built with defaults, unlike the CSV reader's kMaxAnos.
  SequenciaHoraria sequencia;
  std::vector<std::string_view> c;
  ReservaUmAno(ano);
  // Starts at the last header line, so a file with headers only reports that line to CompletaAno.
  int ultima = linhas.Numero();
  while (true) {
    const auto registro = linhas.ProximoRegistro();
    if (!registro) return R::falha(registro.erro());
    if (!*registro) break;
    const std::string_view linha = **registro;
    const int n = linhas.Numero();
    ultima = n;
    SeparaVirgulas(linha, c);
    if (c.size() != kCamposRegistro)
      return R::falha(NaLinha(n, "o registro deve ter 35 campos separados por vírgula, mas tem " + std::to_string(c.size()) + "."));
    // The five date fields are checked as integers in range. The hour runs 1-24 because an EPW
    // record is stamped at the end of its hour, and the minute is accepted but not used.
    const struct {
      const char* nome;
      int minimo, maximo;
    } data[] = {{"campo 1 (ano)", -9999, 9999}, {"campo 2 (mês)", 1, 12}, {"campo 3 (dia)", 1, 31},
                {"campo 4 (hora)", 1, 24},      {"campo 5 (minuto)", 0, 60}};
    int d[5];
    for (int k = 0; k < 5; ++k) {
      const auto v = InteiroNaFaixa(n, data[k].nome, c[static_cast<size_t>(k)], data[k].minimo, data[k].maximo);
      if (!v) return R::falha(v.erro());
      d[k] = *v;
    }
    double valores[5];
    const CampoEpw* usados[5] = {&kBulboSeco, &kUmidade, &kGlobal, &kDireta, &kDifusa};
    for (int k = 0; k < 5; ++k) {
      const auto v = Valor(c, *usados[k], n);
      if (!v) return R::falha(v.erro());
      valores[k] = *v;
    }
    // The end-of-hour stamp becomes the hour's start: EPW hour 1 (00:00-01:00) is clock hour 0,
    // and hour 24 is 23.
    const auto manter = sequencia.Registro(d[1], d[2], d[3] - 1, n);
    if (!manter) return R::falha(manter.erro());
    if (!*manter) continue;
    ano.temperatura.push_back(valores[0]);
    ano.umidade.push_back(valores[1]);
    // Dew point is field 8. Pressure is field 10, read in Pa and stored in hPa, so 101325 gives
    // 1013.25; a NaN stays NaN after the division. Direction is field 21 and speed field 22.
    ano.orvalhoLido.push_back(ValorTolerante(c[7], -70, 70, 99.9));
    const double pressaoPa = ValorTolerante(c[9], 31000, 120000, 999999);
    ano.pressaoLida.push_back(pressaoPa / 100.0);
    ano.direcaoLida.push_back(ValorTolerante(c[20], 0, 360, 999));
    ano.ventoLido.push_back(ValorTolerante(c[21], 0, 40, 999));
    ano.glo.push_back(valores[2]);
    ano.dif.push_back(valores[4]);
    ano.linha.push_back(n);
  }
  // The column names that CompletaAno uses in its messages, in the order global, diffuse,
  // temperature, humidity.
  const NomesColunas nomes{"radiação global horizontal (campo 14)", "radiação difusa horizontal (campo 16)",
                           "temperatura de bulbo seco (campo 7)", "umidade relativa (campo 9)"};
  if (Status s = CompletaAno(ano, sequencia, ultima, nomes); !s) return R::falha(s.erro());
  return R::ok(std::move(ano));
}

}  // namespace quorvant
