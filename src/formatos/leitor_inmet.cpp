// The reader of the yearly hourly files of the Brazilian automatic stations (INMET).
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/calendario.h"
#include "core/latin1.h"
#include "formatos/leitores_anos.h"
#include "formatos/leitura_texto.h"
#include "generation/parametros_geracao.h"
#include "generation/separacao_medida.h"
#include "solar/hora_local.h"

namespace quorvant {

namespace {

using namespace leitura;

constexpr double kKjPorWh = 3.6;
constexpr int kLinhasAntesDasColunas = 12;  // most metadata lines before the line of the columns

std::string Maiusculas(std::string_view s) {
  std::string m(Apara(s));
  for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return m;
}

bool ComecaCom(std::string_view s, std::string_view prefixo) { return s.substr(0, prefixo.size()) == prefixo; }

// A number with the decimal comma ("925,5", ",5", "-,61888888"); a point is not accepted.
std::optional<double> NumeroVirgula(std::string_view campo) {
  std::string s(Apara(campo));
  if (s.find('.') != std::string::npos) return std::nullopt;
  std::replace(s.begin(), s.end(), ',', '.');
  return Numero(s);
}

bool Bissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

std::string Instante(int dia, int mes, int ano, int hora) {
  char b[48];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d %02d:00 UTC", dia, mes, ano, hora);
  return b;
}

// The legal (standard) time of a Brazilian state, hours from UTC; nothing for a code
// that is not one. `longitudeLeste` and `latitude` place the stations of Amazonas on
// UTC−5 (its south-western municipalities) and Fernando de Noronha (PE) on UTC−2.
std::optional<double> FusoDaUf(std::string_view uf, double latitude, double longitudeLeste) {
  static constexpr std::array<std::string_view, 27> kUfs = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                                            "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                                            "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  if (std::find(kUfs.begin(), kUfs.end(), uf) == kUfs.end()) return std::nullopt;
  if (uf == "AC") return -5.0;
  if (uf == "AM") return longitudeLeste < -66.8 && latitude < -4.0 ? -5.0 : -4.0;
  if (uf == "MT" || uf == "MS" || uf == "RO" || uf == "RR") return -4.0;
  if (uf == "PE" && longitudeLeste > -34.0) return -2.0;
  return -3.0;
}

// A measured column of the file.
struct Coluna {
  const char* prefixo;  // start of its name, upper case, without accents
  bool obrigatoria;
  double minimo, maximo;  // range in the file's unit
  const char* unidade;
  int indice = -1;
  std::string nome;  // the name as the file writes it (UTF-8), for the messages
};

enum Quantidade { kRad, kTemp, kOrvalho, kUmidade, kVento, kDirecao, kPressao, kQuantidades };

std::array<Coluna, kQuantidades> ColunasProcuradas() {
  return {{{"RADIACAO GLOBAL", true, 0, kIrradiacaoMaximaHora * kKjPorWh, "kJ/m²", -1, {}},
           {"TEMPERATURA DO AR - BULBO SECO", true, kTemperaturaMinima, kTemperaturaMaxima, "°C", -1, {}},
           {"TEMPERATURA DO PONTO DE ORVALHO", false, kTemperaturaMinima, kTemperaturaMaxima, "°C", -1, {}},
           {"UMIDADE RELATIVA DO AR", false, 0, kUmidadeMaxima, "%", -1, {}},
           {"VENTO, VELOCIDADE", false, 0, 75, "m/s", -1, {}},
           {"VENTO, DIRE", false, 0, 360, "graus", -1, {}},
           {"PRESSAO ATMOSFERICA AO NIVEL DA ESTACAO", false, 300, 1100, "hPa", -1, {}}}};
}

// The metadata of the lines before the columns, found by key (the keys change between
// the layouts and may carry '?' for an accent: "REGI?O:").
struct Metadados {
  std::string nome, uf, codigo;
  std::optional<double> latitude, longitude, altitude;
  int linhaLatitude = 0, linhaLongitude = 0;
};

Status LeMetadado(std::string_view linha, int n, Metadados& m) {
  const size_t sep = linha.find(';');
  if (sep == std::string_view::npos) return Sucesso();
  const std::string chave = Maiusculas(linha.substr(0, sep));
  std::string_view valor = linha.substr(sep + 1);
  if (const size_t fim = valor.find(';'); fim != std::string_view::npos) valor = valor.substr(0, fim);
  valor = Apara(valor);
  auto numero = [&](const char* rotulo, double limite, std::optional<double>& destino, int& linhaDestino) -> Status {
    const auto v = NumeroVirgula(valor);
    if (!v) return Falha(NaoNumero(n, rotulo, valor));
    if (std::fabs(*v) > limite) return Falha(ForaDaFaixa(n, rotulo, *v, -limite, limite, "graus", ""));
    destino = *v;
    linhaDestino = n;
    return Sucesso();
  };
  if (ComecaCom(chave, "UF")) m.uf = Maiusculas(valor);
  else if (ComecaCom(chave, "ESTA")) m.nome = TextoUtf8(valor);
  else if (ComecaCom(chave, "CODIGO")) m.codigo = TextoUtf8(valor);
  else if (ComecaCom(chave, "LATITUDE")) return numero("LATITUDE", 90, m.latitude, m.linhaLatitude);
  else if (ComecaCom(chave, "LONGITUDE")) return numero("LONGITUDE", 180, m.longitude, m.linhaLongitude);
  else if (ComecaCom(chave, "ALTITUDE")) {
    // Not needed to read the year: a bad altitude is only not kept.
    if (const auto v = NumeroVirgula(valor); v && std::fabs(*v) <= 10000) m.altitude = *v;
  }
  return Sucesso();
}

bool LinhaDasColunas(std::string_view linha) {
  const std::string m = Maiusculas(linha);
  return ComecaCom(m, "DATA (YYYY-MM-DD);HORA (UTC)") || ComecaCom(m, "DATA;HORA UTC");
}

void SeparaPontoEVirgula(std::string_view linha, std::vector<std::string_view>& campos) {
  campos.clear();
  size_t i = 0;
  while (true) {
    const size_t fim = linha.find(';', i);
    if (fim == std::string_view::npos) {
      campos.push_back(linha.substr(i));
      return;
    }
    campos.push_back(linha.substr(i, fim - i));
    i = fim + 1;
  }
}

// Date "2015-01-01" or "2024/01/01" and hour "13:00" or "1300 UTC".
struct Carimbo {
  int ano, mes, dia, hora;
};

std::optional<int> Digitos(std::string_view s) {
  if (s.empty()) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

Resultado<Carimbo> LeCarimbo(int n, std::string_view data, std::string_view hora, std::string_view nomeData,
                             std::string_view nomeHora) {
  using R = Resultado<Carimbo>;
  data = Apara(data);
  hora = Apara(hora);
  Carimbo c{};
  const bool dataOk = data.size() == 10 && (data[4] == '-' || data[4] == '/') && data[7] == data[4];
  const auto a = dataOk ? Digitos(data.substr(0, 4)) : std::nullopt;
  const auto m = dataOk ? Digitos(data.substr(5, 2)) : std::nullopt;
  const auto d = dataOk ? Digitos(data.substr(8, 2)) : std::nullopt;
  if (!a || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > (*m == 2 && Bissexto(*a) ? 29 : DiasNoMes(*m)))
    return R::falha(NoCampo(n, nomeData, Citado(data) + " não é uma data AAAA-MM-DD ou AAAA/MM/DD."));
  std::optional<int> h, minuto;
  if (hora.size() == 5 && hora[2] == ':') {
    h = Digitos(hora.substr(0, 2));
    minuto = Digitos(hora.substr(3, 2));
  } else if (hora.size() == 8 && hora.substr(4) == " UTC") {
    h = Digitos(hora.substr(0, 2));
    minuto = Digitos(hora.substr(2, 2));
  }
  if (!h || !minuto || *h > 23 || *minuto != 0)
    return R::falha(NoCampo(n, nomeHora, Citado(hora) + " não é uma hora cheia HH:00 ou HH00 UTC."));
  c.ano = *a;
  c.mes = *m;
  c.dia = *d;
  c.hora = *h;
  return R::ok(c);
}

// Fills the missing hours (NaN) of a 365-day series: a run of at most
// kMaiorLacunaPreenchida hours by linear interpolation between the hours around it (the
// series is cyclic), a longer run by the month's mean hourly profile, i.e. the mean of
// the same clock hour over the days of the month on which it was measured (of the whole
// year when the month has none). The hours filled get the bit `curta` or `longa`.
void PreencheSerie(std::vector<double>& v, std::vector<unsigned char>& marca, unsigned char curta,
                   unsigned char longa) {
  const size_t n = v.size();
  std::array<std::array<double, 24>, 13> soma{}, conta{};  // [month or 0 for the year][hour]
  for (size_t i = 0; i < n; ++i) {
    if (std::isnan(v[i])) continue;
    const int mes = MesEDiaDoAno(static_cast<int>((i / 24) % kDiasPorAno)).mes;
    for (int k : {0, mes}) {
      soma[static_cast<size_t>(k)][i % 24] += v[i];
      conta[static_cast<size_t>(k)][i % 24] += 1;
    }
  }
  double total = 0, contaTotal = 0;
  for (size_t h = 0; h < 24; ++h) total += soma[0][h], contaTotal += conta[0][h];
  if (contaTotal == 0) return;
  auto perfil = [&](size_t i) {
    const size_t mes = static_cast<size_t>(MesEDiaDoAno(static_cast<int>((i / 24) % kDiasPorAno)).mes);
    const size_t h = i % 24;
    if (conta[mes][h] > 0) return soma[mes][h] / conta[mes][h];
    if (conta[0][h] > 0) return soma[0][h] / conta[0][h];
    return total / contaTotal;
  };
  size_t primeiro = 0;
  while (std::isnan(v[primeiro])) ++primeiro;
  std::vector<double> original = v;
  size_t k = 0;
  while (k < n) {
    const size_t i = (primeiro + k) % n;
    if (!std::isnan(original[i])) {
      ++k;
      continue;
    }
    size_t tamanho = 0;
    while (k + tamanho < n && std::isnan(original[(primeiro + k + tamanho) % n])) ++tamanho;
    const double antes = original[(i + n - 1) % n], depois = original[(i + tamanho) % n];
    for (size_t j = 0; j < tamanho; ++j) {
      const size_t p = (i + j) % n;
      if (tamanho <= static_cast<size_t>(kMaiorLacunaPreenchida)) {
        v[p] = antes + static_cast<double>(j + 1) / static_cast<double>(tamanho + 1) * (depois - antes);
        marca[p] |= curta;
      } else {
        v[p] = perfil(p);
        marca[p] |= longa;
      }
    }
    k += tamanho;
  }
}

}  // namespace

Resultado<AnoMedido> LeInmet(std::string_view texto) {
  using R = Resultado<AnoMedido>;
  AnoMedido ano;
  ano.formato = FormatoArquivoClima::Inmet;
  LinhasTexto linhas(texto);

  // Metadata, then the line of the columns.
  Metadados meta;
  std::optional<std::string_view> cabecalho;
  while (!cabecalho) {
    const auto linha = linhas.Proxima();
    if (!linha || linhas.Numero() > kLinhasAntesDasColunas)
      return R::falha(NaLinha(linhas.Numero(),
                              "falta a linha das colunas (\"Data;Hora UTC;...\" ou \"DATA (YYYY-MM-DD);HORA (UTC);...\") "
                              "depois dos metadados da estação."));
    if (LinhaDasColunas(*linha)) cabecalho = linha;
    else if (Status s = LeMetadado(*linha, linhas.Numero(), meta); !s) return R::falha(s.erro());
  }
  const int linhaColunas = linhas.Numero();
  for (const auto& [falta, nome] : {std::pair{!meta.latitude, "LATITUDE"}, std::pair{!meta.longitude, "LONGITUDE"},
                                    std::pair{meta.uf.empty(), "UF"}})
    if (falta) return R::falha(NaLinha(linhaColunas, std::string("falta o valor de ") + nome + " nos metadados da estação."));
  const auto fuso = FusoDaUf(meta.uf, *meta.latitude, *meta.longitude);
  if (!fuso) return R::falha(NaLinha(linhaColunas, "a UF " + Citado(meta.uf) + " dos metadados não é uma unidade da federação."));
  ano.nome = meta.nome;
  ano.estado = meta.uf;
  ano.codigo = meta.codigo;
  ano.altitude = meta.altitude;
  ano.latitude = *meta.latitude;
  ano.longitude = -*meta.longitude;  // east positive in the file
  ano.fuso = *fuso;

  std::vector<std::string_view> nomes;
  SeparaPontoEVirgula(*cabecalho, nomes);
  auto colunas = ColunasProcuradas();
  for (size_t i = 2; i < nomes.size(); ++i) {
    const std::string nome = Maiusculas(TextoUtf8(nomes[i]));
    for (auto& c : colunas)
      if (c.indice < 0 && ComecaCom(nome, c.prefixo)) {
        c.indice = static_cast<int>(i);
        c.nome = TextoUtf8(nomes[i]);
      }
  }
  for (const auto& c : colunas)
    if (c.obrigatoria && c.indice < 0)
      return R::falha(NaLinha(linhaColunas, std::string("falta a coluna ") + c.prefixo + "."));
  const std::string nomeData = TextoUtf8(nomes[0]), nomeHora = TextoUtf8(nomes[1]);

  // The records: one per UTC hour of one calendar year, in order.
  std::array<std::vector<double>, kQuantidades> utc;
  for (auto& v : utc) v.reserve(8784);
  std::vector<int> linhaUtc;
  linhaUtc.reserve(8784);
  std::vector<std::string_view> campos;
  int anoCivil = 0, horasDoAno = 0, ultima = linhaColunas;
  while (true) {
    const auto registro = linhas.ProximoRegistro();
    if (!registro) return R::falha(registro.erro());
    if (!*registro) break;
    const int n = linhas.Numero();
    ultima = n;
    SeparaPontoEVirgula(**registro, campos);
    if (Status s = ConfereCampos(n, campos.size(), nomes.size()); !s) return R::falha(s.erro());
    const auto c = LeCarimbo(n, campos[0], campos[1], nomeData, nomeHora);
    if (!c) return R::falha(c.erro());
    if (linhaUtc.empty()) {
      anoCivil = c->ano;
      horasDoAno = Bissexto(anoCivil) ? 8784 : 8760;
    }
    const int k = static_cast<int>(linhaUtc.size());
    if (k >= horasDoAno)
      return R::falha(NaLinha(n, "registro além do fim do ano (31/12/" + std::to_string(anoCivil) +
                                     " 23:00 UTC): o arquivo tem um ano, uma linha por hora UTC."));
    int mes = 1, dia = k / 24 + 1;
    while (dia > (mes == 2 && Bissexto(anoCivil) ? 29 : DiasNoMes(mes))) dia -= (mes == 2 && Bissexto(anoCivil) ? 29 : DiasNoMes(mes)), ++mes;
    if (c->ano != anoCivil || c->mes != mes || c->dia != dia || c->hora != k % 24)
      return R::falha(NaLinha(n, "esperado o registro de " + Instante(dia, mes, anoCivil, k % 24) + ", mas o registro é de " +
                                     Instante(c->dia, c->mes, c->ano, c->hora) +
                                     " (as horas do ano devem vir em ordem, uma por linha)."));
    for (size_t q = 0; q < kQuantidades; ++q) {
      double v = std::nan("");
      const Coluna& col = colunas[q];
      if (col.indice >= 0) {
        const std::string_view campo = campos[static_cast<size_t>(col.indice)];
        if (!Apara(campo).empty()) {
          const auto lido = NumeroVirgula(campo);
          if (!lido) return R::falha(NaoNumero(n, col.nome, campo));
          if (*lido != -9999) {
            const bool fora = q == kTemp || q == kOrvalho ? (*lido <= col.minimo || *lido >= col.maximo)
                                                          : (*lido < col.minimo || *lido > col.maximo);
            if (fora)
              return R::falha(ForaDaFaixa(n, col.nome, *lido, col.minimo, col.maximo, col.unidade,
                                          "vazio ou -9999 indica valor ausente"));
            v = *lido;
          }
        }
      }
      utc[q].push_back(v);
    }
    linhaUtc.push_back(n);
  }
  if (static_cast<int>(linhaUtc.size()) != horasDoAno || horasDoAno == 0)
    return R::falha("O arquivo acaba na linha " + std::to_string(ultima) + " com " + std::to_string(linhaUtc.size()) +
                    " registros horários: um ano tem " + (horasDoAno == 8784 ? "8784" : "8760") +
                    " horas UTC, uma por linha.");
  ano.anoCivil = anoCivil;

  // Clock hour k of the legal zone covers UTC [k − fuso, k + 1 − fuso): its irradiation is
  // the record stamped at its end, its instantaneous values the mean of the records at its
  // two ends (the value at its middle), the wind speed (a mean of the hour) the one at its
  // end. The year is cyclic: the first hours of 1 January take the last records.
  const int deslocamento = static_cast<int>(-*fuso);
  const int total = horasDoAno;
  auto indice = [&](int k) { return ((k % total) + total) % total; };
  const int diaBissexto = horasDoAno == 8784 ? 59 : -1;  // 29 February, dropped
  std::array<std::vector<double>, kQuantidades> local;
  for (auto& v : local) v.reserve(kHorasPorAno);
  ano.linha.reserve(kHorasPorAno);
  for (int k = 0; k < total; ++k) {
    if (k / 24 == diaBissexto) continue;
    const int fim = indice(k + deslocamento + 1), inicio = indice(k + deslocamento);
    for (size_t q = 0; q < kQuantidades; ++q) {
      const double b = utc[q][static_cast<size_t>(fim)];
      double v = b;
      if (q == kTemp || q == kOrvalho || q == kUmidade || q == kPressao) {
        const double a = utc[q][static_cast<size_t>(inicio)];
        v = std::isnan(a) ? b : std::isnan(b) ? a : (a + b) / 2;
      }
      if (q == kRad) v /= kKjPorWh;
      local[q].push_back(v);
    }
    ano.linha.push_back(linhaUtc[static_cast<size_t>(fim)]);
  }

  // A missing irradiation with the sun below the horizon at the middle of the hour is
  // night; with the sun up it is a gap.
  const auto desloc = DeslocamentosPorDia(kDiasPorAno, *ano.longitude, *fuso);
  bool medidaDeDia = false;
  for (size_t i = 0; i < kHorasPorAno; ++i) {
    const int dia = static_cast<int>(i / 24);
    const SolNaHora sol = SolNaHoraLocal(dia + 1, static_cast<int>(i % 24), desloc[static_cast<size_t>(dia)], *ano.latitude);
    double& g = local[kRad][i];
    if (sol.cosZenitalMeio <= 0) {
      if (std::isnan(g)) g = 0;
    } else if (!std::isnan(g)) {
      medidaDeDia = true;
    }
  }
  auto semValor = [](const std::vector<double>& v) { return std::all_of(v.begin(), v.end(), [](double x) { return std::isnan(x); }); };
  if (!medidaDeDia)
    return R::falha(NoCampo(linhaColunas + 1, colunas[kRad].nome, "nenhuma hora do ano com o sol acima do horizonte tem "
                                                                  "valor: a radiação falta o ano todo."));
  if (semValor(local[kTemp]))
    return R::falha(NoCampo(linhaColunas + 1, colunas[kTemp].nome, "nenhuma hora do ano tem valor: a temperatura falta o ano todo."));

  ano.preenchida.assign(kHorasPorAno, 0);
  PreencheSerie(local[kRad], ano.preenchida, kGloInterpolada, kGloPerfilMensal);
  PreencheSerie(local[kTemp], ano.preenchida, kTemperaturaInterpolada, kTemperaturaPerfilMensal);
  for (size_t q : {kOrvalho, kUmidade, kVento, kDirecao, kPressao}) {
    if (semValor(local[q])) {
      local[q].clear();
      continue;
    }
    PreencheSerie(local[q], ano.preenchida, kOutraPreenchida, kOutraPreenchida);
  }
  ano.glo = std::move(local[kRad]);
  ano.temperatura = std::move(local[kTemp]);
  ano.umidade = std::move(local[kUmidade]);
  ano.orvalho = std::move(local[kOrvalho]);
  ano.vento = std::move(local[kVento]);
  ano.direcaoVento = std::move(local[kDirecao]);
  ano.pressao = std::move(local[kPressao]);
  ano.dif = DifusaDaGlobalMedida(ano.glo, *ano.latitude, *ano.longitude, *ano.fuso);
  return R::ok(std::move(ano));
}

}  // namespace quorvant
