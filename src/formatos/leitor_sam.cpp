// The SAM CSV reader.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "formatos/leitores_anos.h"
#include "formatos/leitura_texto.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

namespace {

using namespace leitura;

// Trims the text with Apara before lowering each byte, so both metadata keys and column names are
// matched without regard to surrounding spaces or case.
std::string Minusculas(std::string_view s) {
  std::string m(Apara(s));
  for (char& ch : m) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return m;
}

// Metadata of the first two lines, by lower-case name.
using Metadados = std::map<std::string, std::string>;

// Tries the names in the order given and returns the first one whose value is not blank after
// trimming. For example, with "time zone" empty and "local time zone" set to -5, the result is
// "-5". The untrimmed text is returned.
std::optional<std::string> Meta(const Metadados& m, std::initializer_list<const char*> nomes) {
  for (const char* n : nomes)
    if (auto it = m.find(n); it != m.end() && !Apara(it->second).empty()) return it->second;
  return std::nullopt;
}

Resultado<double> MetaNumero(const Metadados& m, std::initializer_list<const char*> nomes, const char* rotulo,
                             double minimo, double maximo, const char* unidade) {
  using R = Resultado<double>;
  const auto texto = Meta(m, nomes);
  if (!texto) return R::falha(NaLinha(2, std::string("falta o valor de ") + rotulo + " nos metadados."));
  const auto v = Numero(*texto);
  if (!v) return R::falha(NaoNumero(2, rotulo, *texto));
  if (*v < minimo || *v > maximo) return R::falha(ForaDaFaixa(2, rotulo, *v, minimo, maximo, unidade, ""));
  return R::ok(*v);
}

// Pairs the names line with the values line position by position and stops at the shorter one, so
// extra names or values are ignored. A repeated name keeps the last value.
Status LeMetadados(std::string_view nomes, std::string_view valores, AnoMedido& ano) {
  const auto n = CamposCsv(nomes);
  if (!n) return Falha(NaLinha(1, n.erro() + "."));
  const auto v = CamposCsv(valores);
  if (!v) return Falha(NaLinha(2, v.erro() + "."));
  Metadados m;
  for (size_t i = 0; i < n->size() && i < v->size(); ++i) m[Minusculas((*n)[i])] = (*v)[i];
  // Latitude, longitude and time zone are all required and range-checked before anything is
  // stored, so a failure leaves the year's position fields untouched.
  const auto lat = MetaNumero(m, {"latitude"}, "Latitude", -90, 90, "graus");
  if (!lat) return Falha(lat.erro());
  const auto lon = MetaNumero(m, {"longitude"}, "Longitude", -180, 180, "graus");
  if (!lon) return Falha(lon.erro());
  const auto fuso = MetaNumero(m, {"time zone", "local time zone"}, "Time Zone", -12, 14, "horas");
  if (!fuso) return Falha(fuso.erro());
  ano.latitude = *lat;
  // The stored longitude has the opposite sign of the file's.
  ano.longitude = -*lon;  // east positive in the file
  ano.fuso = *fuso;
  // City is preferred for the name, and Location ID is used only when City is absent or blank.
  if (auto cidade = Meta(m, {"city"})) ano.nome = TextoUtf8(*cidade);
  else if (auto id = Meta(m, {"location id"})) ano.nome = TextoUtf8(*id);
  if (auto estado = Meta(m, {"state"})) ano.estado = TextoUtf8(*estado);
  if (auto pais = Meta(m, {"country"})) ano.pais = TextoUtf8(*pais);
  return Sucesso();
}

// The columns the reader uses: index in the line, or −1.
struct Colunas {
  // Each field holds the index of its column in the header, or -1 when the column was not found.
  int ano = -1, mes = -1, dia = -1, hora = -1, minuto = -1, ghi = -1, dni = -1, dhi = -1, temperatura = -1, umidade = -1;
  int orvalho = -1, pressao = -1, vento = -1, direcao = -1;
};

// numeroColunas is set as soon as the header parses. The data loop later uses it to check that
// every line has the same number of fields.
Resultado<Colunas> LeColunas(std::string_view linha, size_t& numeroColunas) {
  using R = Resultado<Colunas>;
  const auto nomes = CamposCsv(linha);
  if (!nomes) return R::falha(NaLinha(3, nomes.erro() + "."));
  numeroColunas = nomes->size();
  Colunas c;
  const struct {
    int Colunas::*destino;
    std::initializer_list<const char*> nomes;
  } procuradas[] = {
      {&Colunas::ano, {"year"}},   {&Colunas::mes, {"month"}}, {&Colunas::dia, {"day"}},
      {&Colunas::hora, {"hour"}},  {&Colunas::minuto, {"minute"}}, {&Colunas::ghi, {"ghi"}},
      {&Colunas::dni, {"dni"}},    {&Colunas::dhi, {"dhi"}},   {&Colunas::temperatura, {"tdry", "temperature"}},
      {&Colunas::umidade, {"rh", "relative humidity"}},
      {&Colunas::orvalho, {"dew point", "tdew"}},   {&Colunas::pressao, {"pressure", "pres"}},
      {&Colunas::vento, {"wind speed", "wspd"}},    {&Colunas::direcao, {"wind direction", "wdir"}},
  };
  for (size_t i = 0; i < nomes->size(); ++i) {
    const std::string nome = Minusculas((*nomes)[i]);
    // The alias lists do not overlap, so a header name fills at most one field. A header with both
    // "Tdry" and "Temperature" hits the same field twice and is refused at the next check.
    for (const auto& p : procuradas) {
      if (std::find_if(p.nomes.begin(), p.nomes.end(), [&](const char* n) { return nome == n; }) == p.nomes.end())
        continue;
      if (c.*p.destino >= 0) return R::falha(NaLinha(3, "a coluna " + Citado((*nomes)[i]) + " aparece mais de uma vez."));
      c.*p.destino = static_cast<int>(i);
    }
  }
  const struct {
    int Colunas::*coluna;
    const char* nome;
  } obrigatorias[] = {{&Colunas::ano, "Year"}, {&Colunas::mes, "Month"}, {&Colunas::dia, "Day"},  {&Colunas::hora, "Hour"},
                      {&Colunas::ghi, "GHI"},  {&Colunas::dhi, "DHI"},   {&Colunas::temperatura, "Tdry (ou Temperature)"}};
  // Minute, DNI, RH and the extra columns are optional. Only these seven must be present.
  for (const auto& o : obrigatorias)
    if (c.*o.coluna < 0) return R::falha(NaLinha(3, std::string("falta a coluna ") + o.nome + "."));
  return R::ok(c);
}

// A value: empty or −9999 is missing, else a number within [minimo, maximo].
Resultado<double> Valor(std::string_view texto, int linha, const char* nome, double minimo, double maximo,
                        const char* unidade) {
  using R = Resultado<double>;
  // A blank field is missing rather than an error, unlike in the TMY3 reader.
  if (Apara(texto).empty()) return R::ok(std::nan(""));
  const auto v = Numero(texto);
  if (!v) return R::falha(NaoNumero(linha, nome, texto));
  // The -9999 code is tested before the range check, so it is not refused as being below the
  // minimum of 0 for the irradiation columns.
  if (*v == -9999) return R::ok(std::nan(""));
  if (*v < minimo || *v > maximo)
    return R::falha(ForaDaFaixa(linha, nome, *v, minimo, maximo, unidade, "vazio ou -9999 indica valor ausente"));
  return R::ok(*v);
}

}  // namespace

Resultado<AnoMedido> LeSamCsv(std::string_view texto) {
  using R = Resultado<AnoMedido>;
  AnoMedido ano;
  ano.formato = FormatoArquivoClima::SamCsv;
  LinhasTexto linhas(texto);
  const auto nomesMeta = linhas.Proxima();
  const auto valoresMeta = linhas.Proxima();
  const auto cabecalho = linhas.Proxima();
  if (!cabecalho)
    return R::falha("O arquivo acaba na linha " + std::to_string(linhas.Numero()) +
                    ": um SAM CSV começa com os nomes e os valores dos metadados e a linha das colunas.");
  if (Status s = LeMetadados(*nomesMeta, *valoresMeta, ano); !s) return R::falha(s.erro());
  size_t numeroColunas = 0;
  const auto col = LeColunas(*cabecalho, numeroColunas);
  if (!col) return R::falha(col.erro());

  SequenciaHoraria sequencia;
  std::optional<int> minutoDoArquivo;
  ReservaUmAno(ano);
  // Starts at the header's line number, so an empty body still hands CompletaAno a line to report.
  int ultima = linhas.Numero();
  while (true) {
    const auto registro = linhas.ProximoRegistro();
    if (!registro) return R::falha(registro.erro());
    if (!*registro) break;
    const std::string_view linha = **registro;
    const int n = linhas.Numero();
    ultima = n;
    const auto c = CamposCsv(linha);
    if (!c) return R::falha(NaLinha(n, c.erro() + "."));
    // Every line must match the header's field count, which keeps each index in Colunas inside the
    // line.
    if (Status s = ConfereCampos(n, c->size(), numeroColunas); !s) return R::falha(s.erro());
    auto campo = [&](int i) -> std::string_view { return (*c)[static_cast<size_t>(i)]; };
    const struct {
      int coluna;
      const char* nome;
      int minimo, maximo;
    } data[] = {{col->ano, "Year", -9999, 9999}, {col->mes, "Month", 1, 12}, {col->dia, "Day", 1, 31},
                {col->hora, "Hour", 0, 23},      {col->minuto, "Minute", 0, 59}};
    int d[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < 5; ++k) {
      if (data[k].coluna < 0) continue;
      const auto v = InteiroNaFaixa(n, data[k].nome, campo(data[k].coluna), data[k].minimo, data[k].maximo);
      if (!v) return R::falha(v.erro());
      d[k] = *v;
    }
    // The first record fixes the minute for the whole file. If that record has Minute 30, a later
    // line with Minute 0 is refused, so half-hourly or sub-hourly files are rejected.
    if (!minutoDoArquivo) minutoDoArquivo = d[4];
    if (d[4] != *minutoDoArquivo)
      return R::falha(NoCampo(n, "Minute", std::to_string(d[4]) + " difere do minuto " + std::to_string(*minutoDoArquivo) +
                                               " das outras linhas: só são aceitos registros horários."));
    const struct {
      int coluna;
      const char* nome;
      double minimo, maximo;
      const char* unidade;
    } valores[] = {{col->ghi, "GHI", 0, kIrradiacaoMaximaHora, "W/m²"},
                   {col->dhi, "DHI", 0, kIrradiacaoMaximaHora, "W/m²"},
                   {col->temperatura, "Tdry", kTemperaturaMinima, kTemperaturaMaxima, "°C"},
                   {col->umidade, "RH", 0, kUmidadeMaxima, "%"},
                   {col->dni, "DNI", 0, kIrradiacaoMaximaHora, "W/m²"}};
    double v[5];
    for (int k = 0; k < 5; ++k) {
      // NaN is set first so that an absent optional column (RH or DNI) reads as missing. DNI is
      // validated, but only the first four values are appended.
      v[k] = std::nan("");
      if (valores[k].coluna < 0) continue;
      const auto lido = Valor(campo(valores[k].coluna), n, valores[k].nome, valores[k].minimo, valores[k].maximo,
                              valores[k].unidade);
      if (!lido) return R::falha(lido.erro());
      v[k] = *lido;
    }
    // A false result skips the line before anything is appended. This keeps glo, dif, temperatura,
    // umidade, linha and the extras the same length.
    const auto manter = sequencia.Registro(d[1], d[2], d[3], n);
    if (!manter) return R::falha(manter.erro());
    if (!*manter) continue;
    ano.glo.push_back(v[0]);
    ano.dif.push_back(v[1]);
    ano.temperatura.push_back(v[2]);
    ano.umidade.push_back(v[3]);
    ano.linha.push_back(n);
    // Columns kept only for exports, never refused: NaN where missing or out of range.
    const struct {
      int coluna;
      double minimo, maximo;
      std::vector<double> AnoMedido::*destino;
    } extras[] = {{col->orvalho, -70, 70, &AnoMedido::orvalhoLido},
                  {col->pressao, 310, 1200, &AnoMedido::pressaoLida},
                  {col->vento, 0, 40, &AnoMedido::ventoLido},
                  {col->direcao, 0, 360, &AnoMedido::direcaoLida}};
    for (const auto& e : extras) {
      if (e.coluna < 0) continue;
      const std::string_view t = campo(e.coluna);
      // The extra columns never fail the file. A field that is blank, unparsable, -9999 or out of
      // range becomes NaN. For example, a wind speed of 45 gives NaN.
      const auto lido = Apara(t).empty() ? std::nullopt : Numero(t);
      const bool bom = lido && *lido != -9999 && *lido >= e.minimo && *lido <= e.maximo;
      (ano.*e.destino).push_back(bom ? *lido : std::nan(""));
    }
  }
  // The four labels name the stored series in the order glo, dif, temperatura, umidade.
  if (Status s = CompletaAno(ano, sequencia, ultima, {"GHI", "DHI", "Tdry", "RH"}); !s) return R::falha(s.erro());
  return R::ok(std::move(ano));
}

}  // namespace quorvant
