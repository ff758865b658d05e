// The TMY3 reader.
#include <cmath>

#include "formatos/leitores_anos.h"
#include "formatos/leitura_texto.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

namespace {

using namespace leitura;

// Compared exactly against the parsed number. Only -9900 itself marks a missing value.
constexpr double kAusenteTmy3 = -9900;

Resultado<double> NumeroEstacao(const std::vector<std::string>& c, size_t i, const char* nome, double minimo,
                                double maximo, const char* unidade) {
  using R = Resultado<double>;
  const auto v = Numero(c[i]);
  if (!v) return R::falha(NaoNumero(1, nome, c[i]));
  if (*v < minimo || *v > maximo) return R::falha(ForaDaFaixa(1, nome, *v, minimo, maximo, unidade, ""));
  return R::ok(*v);
}

Status LeEstacao(std::string_view linha, AnoMedido& ano) {
  const auto c = CamposCsv(linha);
  if (!c) return Falha(NaLinha(1, c.erro() + "."));
  // Fields by position: 0 number, 1 name, 2 state, 3 time zone, 4 latitude, 5 longitude, 6
  // altitude.
  if (c->size() != 7)
    return Falha(NaLinha(1, "a linha da estação deve ter 7 campos (número, nome, estado, fuso, latitude, longitude e "
                            "altitude), mas tem " + std::to_string(c->size()) + "."));
  const auto fuso = NumeroEstacao(*c, 3, "fuso horário da estação", -12, 14, "horas");
  if (!fuso) return Falha(fuso.erro());
  const auto lat = NumeroEstacao(*c, 4, "latitude da estação", -90, 90, "graus");
  if (!lat) return Falha(lat.erro());
  const auto lon = NumeroEstacao(*c, 5, "longitude da estação", -180, 180, "graus");
  if (!lon) return Falha(lon.erro());
  ano.nome = TextoUtf8((*c)[1]);
  ano.estado = TextoUtf8((*c)[2]);
  ano.fuso = *fuso;
  ano.latitude = *lat;
  // The value is negated, so the stored longitude has the opposite sign of the file's.
  ano.longitude = -*lon;  // west negative in the file
  // Altitude is optional. If it is unparsable or outside -1000..10000 m, it is left unset instead
  // of failing the file.
  if (const auto altitude = Numero((*c)[6]); altitude && *altitude >= -1000 && *altitude <= 10000) ano.altitude = *altitude;
  return Sucesso();
}

// indice stays -1 until the column's name is found in the header.
struct Coluna {
  const char* nome;
  double minimo, maximo;
  const char* unidade;
  int indice = -1;
};

// "MM/DD/YYYY" and "HH:MM" (HH 1..24, MM 00).
bool Data(std::string_view texto, int& mes, int& dia) {
  texto = Apara(texto);
  // The slashes must sit at positions 2 and 5 of exactly 10 characters. For example, "01/15/1999"
  // gives mes 1 and dia 15. The year is checked only for being non-negative and is not returned.
  if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/') return false;
  const auto m = Inteiro(texto.substr(0, 2)), d = Inteiro(texto.substr(3, 2)), a = Inteiro(texto.substr(6, 4));
  if (!m || !d || !a || *m < 1 || *m > 12 || *d < 1 || *d > 31 || *a < 0) return false;
  mes = *m;
  dia = *d;
  return true;
}

bool Hora(std::string_view texto, int& hora) {
  texto = Apara(texto);
  // Only whole hours are accepted. "13:30" fails here, and "24:00" gives hora 23.
  if (texto.size() != 5 || texto[2] != ':' || texto.substr(3) != "00") return false;
  const auto h = Inteiro(texto.substr(0, 2));
  if (!h || *h < 1 || *h > 24) return false;
  hora = *h - 1;  // the hour ends at the time given
  return true;
}

}  // namespace

Resultado<AnoMedido> LeTmy3(std::string_view texto) {
  using R = Resultado<AnoMedido>;
  AnoMedido ano;
  ano.formato = FormatoArquivoClima::Tmy3;
  LinhasTexto linhas(texto);
  const auto estacao = linhas.Proxima();
  const auto cabecalho = linhas.Proxima();
  if (!cabecalho)
    return R::falha("O arquivo acaba na linha " + std::to_string(linhas.Numero()) +
                    ": um TMY3 começa com a linha da estação e a linha das colunas.");
  if (Status s = LeEstacao(*estacao, ano); !s) return R::falha(s.erro());

  const auto nomes = CamposCsv(*cabecalho);
  if (!nomes) return R::falha(NaLinha(2, nomes.erro() + "."));
  // The date and time columns reuse Coluna only for the name and index. Their range fields are
  // never read.
  Coluna data{"Date (MM/DD/YYYY)", 0, 0, ""}, hora{"Time (HH:MM)", 0, 0, ""};
  Coluna valores[] = {{"GHI (W/m^2)", 0, kIrradiacaoMaximaHora, "W/m²"},
                      {"DHI (W/m^2)", 0, kIrradiacaoMaximaHora, "W/m²"},
                      {"Dry-bulb (C)", kTemperaturaMinima, kTemperaturaMaxima, "°C"},
                      {"RHum (%)", 0, kUmidadeMaxima, "%"},
                      {"DNI (W/m^2)", 0, kIrradiacaoMaximaHora, "W/m²"}};
  for (size_t i = 0; i < nomes->size(); ++i) {
    // Names are trimmed but compared case-sensitively and in full, units included, unlike the
    // lower-cased names used by the SAM reader.
    const std::string_view nome = Apara((*nomes)[i]);
    for (Coluna* c : {&data, &hora, &valores[0], &valores[1], &valores[2], &valores[3], &valores[4]}) {
      if (nome != c->nome) continue;
      if (c->indice >= 0) return R::falha(NaLinha(2, "a coluna " + Citado(nome) + " aparece mais de uma vez."));
      c->indice = static_cast<int>(i);
    }
  }
  // All seven columns are required here, DNI included.
  for (const Coluna* c : {&data, &hora, &valores[0], &valores[1], &valores[2], &valores[3], &valores[4]})
    if (c->indice < 0) return R::falha(NaLinha(2, std::string("falta a coluna \"") + c->nome + "\"."));
  // Columns kept only for exports, never refused: NaN where missing or out of range.
  struct Extra {
    const char* nome;
    double minimo, maximo;
    std::vector<double> AnoMedido::*destino;
    int indice = -1;
  } extras[] = {{"Dew-point (C)", -70, 70, &AnoMedido::orvalhoLido},
                {"Pressure (mbar)", 310, 1200, &AnoMedido::pressaoLida},
                {"Wdir (degrees)", 0, 360, &AnoMedido::direcaoLida},
                {"Wspd (m/s)", 0, 40, &AnoMedido::ventoLido}};
  // For the extra columns, a repeated name keeps its first index instead of being refused.
  for (size_t i = 0; i < nomes->size(); ++i)
    for (Extra& e : extras)
      if (Apara((*nomes)[i]) == e.nome && e.indice < 0) e.indice = static_cast<int>(i);

  SequenciaHoraria sequencia;
  ReservaUmAno(ano);
  int ultima = linhas.Numero();
  // Declared once and refilled by SeparaComoColunas for each line, with the header's field count.
  std::vector<std::string_view> c;
  while (true) {
    const auto registro = linhas.ProximoRegistro();
    if (!registro) return R::falha(registro.erro());
    if (!*registro) break;
    const std::string_view linha = **registro;
    const int n = linhas.Numero();
    ultima = n;
    if (Status s = SeparaComoColunas(n, linha, nomes->size(), c); !s) return R::falha(s.erro());
    int mes = 0, dia = 0, h = 0;
    // The index is valid because every required column was found and the line was split into as
    // many fields as the header has.
    const std::string_view textoData = c[static_cast<size_t>(data.indice)];
    if (!Data(textoData, mes, dia)) return R::falha(NoCampo(n, data.nome, Citado(textoData) + " não é uma data MM/DD/AAAA."));
    const std::string_view textoHora = c[static_cast<size_t>(hora.indice)];
    if (!Hora(textoHora, h))
      return R::falha(NoCampo(n, hora.nome, Citado(textoHora) + " não é uma hora cheia de 01:00 a 24:00."));
    double v[5];
    for (int k = 0; k < 5; ++k) {
      const Coluna& col = valores[k];
      const std::string_view t = c[static_cast<size_t>(col.indice)];
      // There is no blank-means-missing rule. A field that does not parse is refused, and only
      // -9900 becomes NaN.
      const auto lido = Numero(t);
      if (!lido) return R::falha(NaoNumero(n, col.nome, t));
      if (*lido == kAusenteTmy3) {
        v[k] = std::nan("");
        continue;
      }
      if (*lido < col.minimo || *lido > col.maximo)
        return R::falha(ForaDaFaixa(n, col.nome, *lido, col.minimo, col.maximo, col.unidade, "-9900 indica valor ausente"));
      v[k] = *lido;
    }
    // The hour passed is 0..23, the hour's start, as converted by Hora.
    const auto manter = sequencia.Registro(mes, dia, h, n);
    if (!manter) return R::falha(manter.erro());
    // Skipped lines append nothing, so all series, including the extras below, stay aligned.
    if (!*manter) continue;
    ano.glo.push_back(v[0]);
    ano.dif.push_back(v[1]);
    ano.temperatura.push_back(v[2]);
    ano.umidade.push_back(v[3]);
    ano.linha.push_back(n);
    for (const Extra& e : extras) {
      if (e.indice < 0) continue;
      // For the extra columns, an unparsable value, -9900 or an out-of-range value is stored as
      // NaN and never refused.
      const auto lido = Numero(c[static_cast<size_t>(e.indice)]);
      const bool bom = lido && *lido != kAusenteTmy3 && *lido >= e.minimo && *lido <= e.maximo;
      (ano.*e.destino).push_back(bom ? *lido : std::nan(""));
    }
  }
  // The labels name the four stored series in the order glo, dif, temperatura, umidade, using this
  // format's column words.
  if (Status s = CompletaAno(ano, sequencia, ultima, {"GHI", "DHI", "temperatura (Dry-bulb)", "umidade (RHum)"}); !s)
    return R::falha(s.erro());
  return R::ok(std::move(ano));
}

}  // namespace quorvant
