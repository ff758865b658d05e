#include "results/estacao_medida.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/calendario.h"
#include "core/conversao.h"
#include "core/texto_decimal.h"
#include "generation/parametros_geracao.h"
#include "results/ano_tipico.h"
#include "results/controle_qualidade.h"

namespace quorvant {

namespace {

// The value must lie in [minimo, maximo], as the manual entry checks it.
Status Faixa(double valor, double minimo, double maximo, const char* grandeza, int mes, const char* unidade) {
  if (valor >= minimo && valor <= maximo) return Sucesso();
  return Falha(std::string("A ") + grandeza + " de " + NomeDoMes(mes) + " calculada do arquivo (" +
               DecimalSemZeros(valor, 2, '.', true) + " " + unidade + ") está fora da faixa de " +
               DecimalSemZeros(minimo, 0, '.', true) + " a " + DecimalSemZeros(maximo, 0, '.', true) + " " + unidade +
               " que o banco de estações aceita.");
}

// Sums of the measured days of one month, turned into its monthly means.
struct SomasMes {
  double glo = 0, temperatura = 0, maximas = 0, minimas = 0, umidade = 0;
  int dias = 0;

  // The day of `ano` whose first hour is `inicio`.
  void Acrescenta(const AnoMedido& ano, size_t inicio, bool comUmidade) {
    double maxima = -std::numeric_limits<double>::infinity(), minima = std::numeric_limits<double>::infinity();
    for (size_t i = inicio; i < inicio + 24; ++i) {
      glo += ano.glo[i];
      temperatura += ano.temperatura[i];
      maxima = std::max(maxima, ano.temperatura[i]);
      minima = std::min(minima, ano.temperatura[i]);
      if (comUmidade) umidade += ano.umidade[i];
    }
    maximas += maxima;
    minimas += minima;
    ++dias;
  }

  // The month's means into `r`, each checked against the range the station database takes.
  Status Grava(tRad& r, int mes, bool comUmidade) const {
    const double n = dias, horas = 24.0 * dias;
    const double rad = glo / n / 1000.0, tmed = temperatura / horas, tmax = maximas / n, tmin = minimas / n;
    const double urel = comUmidade ? std::min(umidade / horas, 100.0) : 0.0;
    if (Status s = Faixa(rad, 0, 10, "radiação média diária", mes, "kWh/m² dia"); !s) return s;
    for (const auto& [t, nomeT] : {std::pair{tmax, "temperatura máxima média"}, std::pair{tmed, "temperatura média"},
                                   std::pair{tmin, "temperatura mínima média"}})
      if (Status s = Faixa(t, -50, 60, nomeT, mes, "°C"); !s) return s;
    r.Rad(mes, static_cast<float>(rad));
    r.TMax(mes, static_cast<float>(tmax));
    r.TMed(mes, static_cast<float>(tmed));
    r.TMin(mes, static_cast<float>(tmin));
    r.URel(mes, static_cast<int16_t>(ArredondaPar(urel)));
    return Sucesso();
  }
};

// Station pressure to sea level by the standard atmosphere (the barometric formula of
// the ICAO standard atmosphere, as the INMET reduces its stations' pressure).
double PressaoNivelMar(double pressaoEstacao, double altitude) {
  return pressaoEstacao / std::pow(1.0 - 2.25577e-5 * altitude, 5.25588);
}

// Dew point, °C, of an hour from its temperature and relative humidity: the Magnus
// formula with the coefficients of Alduchov & Eskridge (1996).
double OrvalhoMagnus(double temperatura, double umidade) {
  if (!(umidade > 0) || !std::isfinite(temperatura)) return std::numeric_limits<double>::quiet_NaN();
  constexpr double a = 17.625, b = 243.04;
  const double g = std::log(std::min(umidade, 100.0) / 100.0) + a * temperatura / (b + temperatura);
  return b * g / (a - g);
}

// Sums of the other normals over the hours of one month: every finite value counts.
struct SomasNormais {
  struct Media {
    double soma = 0;
    long n = 0;
    void Soma(double v) {
      if (std::isfinite(v)) soma += v, ++n;
    }
    double Valor() const { return n ? soma / static_cast<double>(n) : NormaisMensais::kSemValor; }
  };
  Media orvalho, vento, pressao;
  std::array<Media, 3> umidadeSinotica;  // 12, 18, 24 UTC
  double ventoNorte = 0, ventoLeste = 0;
  long direcoes = 0;

  // The day of `ano` whose first hour is `inicio`.
  void Acrescenta(const AnoMedido& ano, size_t inicio) {
    const size_t horas = ano.Horas();
    auto tem = [&](const std::vector<double>& v) { return v.size() == horas; };
    for (size_t i = inicio; i < inicio + 24; ++i) {
      if (tem(ano.orvalho))
        orvalho.Soma(ano.orvalho[i]);
      else if (tem(ano.umidade))
        orvalho.Soma(OrvalhoMagnus(ano.temperatura[i], ano.umidade[i]));
      if (tem(ano.vento)) vento.Soma(ano.vento[i]);
      if (tem(ano.pressao) && ano.altitude) pressao.Soma(PressaoNivelMar(ano.pressao[i], *ano.altitude));
      if (tem(ano.direcaoVento) && std::isfinite(ano.direcaoVento[i])) {
        // The resultant direction: the direction of the mean wind vector.
        const double forca = tem(ano.vento) && std::isfinite(ano.vento[i]) ? ano.vento[i] : 1.0;
        const double rad = ano.direcaoVento[i] * std::numbers::pi / 180.0;
        ventoNorte += forca * std::cos(rad);
        ventoLeste += forca * std::sin(rad);
        ++direcoes;
      }
    }
    // The humidity at a synoptic hour: the instant between the clock hours on either side
    // (hour h of the file spans h to h + 1 of its clock).
    if (tem(ano.umidade) && ano.fuso) {
      const int utc[3] = {12, 18, 24};
      for (size_t k = 0; k < 3; ++k) {
        const int relogio = ((utc[k] + static_cast<int>(std::lround(*ano.fuso))) % 24 + 24) % 24;
        if (relogio == 0) continue;  // midnight: the hours around it are in two days
        const double antes = ano.umidade[inicio + static_cast<size_t>(relogio) - 1];
        const double depois = ano.umidade[inicio + static_cast<size_t>(relogio)];
        umidadeSinotica[k].Soma((antes + depois) / 2);
      }
    }
  }

  void Grava(NormaisMensais& n, int mes) const {
    const auto i = static_cast<size_t>(mes - 1);
    n.tOrvalhoC[i] = orvalho.Valor();
    n.ventoMs[i] = vento.Valor();
    n.pressaoNivelMarHpa[i] = pressao.Valor();
    n.umidade12UtcPct[i] = umidadeSinotica[0].Valor();
    n.umidade18UtcPct[i] = umidadeSinotica[1].Valor();
    n.umidade24UtcPct[i] = umidadeSinotica[2].Valor();
    if (direcoes > 0 && (ventoNorte != 0 || ventoLeste != 0)) {
      const double graus = std::atan2(ventoLeste, ventoNorte) * 180.0 / std::numbers::pi;
      n.direcaoVentoGraus[i] = graus < 0 ? graus + 360.0 : graus;
    }
  }
};

// The file's own site data beside the year's means: altitude and station code.
void NormaisDoArquivo(const AnoMedido& ano, NormaisMensais& n) {
  if (ano.altitude) n.altitudeM = *ano.altitude;
  n.codigoOmm = ano.codigo;
}

}  // namespace

Resultado<tRad> RegistroDoAnoMedido(const AnoMedido& ano, std::optional<std::string_view> nome,
                                    std::optional<double> latitude, std::optional<double> longitude) {
  using R = Resultado<tRad>;
  tRad r;
  r.nome = SemBrancos(nome ? *nome : std::string_view(ano.nome));
  if (r.nome.empty()) return R::falha("A estação precisa de um nome: o arquivo não traz o nome do local.");
  if (TemCaractereDeControle(r.nome)) return R::falha(MensagemCaractereDeControle("O nome da estação", r.nome));
  const auto lat = ano.latitude ? ano.latitude : latitude;
  const auto lon = ano.longitude ? ano.longitude : longitude;
  if (!lat || !lon) return R::falha("O arquivo não traz a latitude e a longitude do local.");
  if (std::fabs(*lat) > 90 || std::fabs(*lon) > 180)
    return R::falha("A posição do arquivo está fora da faixa: latitude de -90 a 90 e longitude de -180 a 180 graus.");
  if (ano.Horas() < static_cast<size_t>(kHorasPorAno)) return R::falha("O arquivo não tem um ano inteiro de horas.");
  r.latitude = static_cast<int16_t>(ArredondaPar(*lat * 100.0));
  r.longitude = static_cast<int16_t>(ArredondaPar(*lon * 100.0));

  const bool comUmidade = ano.umidade.size() == ano.Horas();
  size_t inicio = 0;
  for (int mes = 1; mes <= 12; ++mes) {
    SomasMes somas;
    SomasNormais normais;
    for (int dia = 0; dia < DiasNoMes(mes); ++dia, inicio += 24) {
      somas.Acrescenta(ano, inicio, comUmidade);
      normais.Acrescenta(ano, inicio);
    }
    if (Status s = somas.Grava(r, mes, comUmidade); !s) return R::falha(s.erro());
    normais.Grava(r.normais, mes);
  }
  NormaisDoArquivo(ano, r.normais);
  return R::ok(std::move(r));
}

Resultado<tRad> RegistroDosAnosMedidos(const std::vector<AnoMedido>& anos, std::optional<std::string_view> nome,
                                       std::array<int, 12>& diasUsados) {
  using R = Resultado<tRad>;
  diasUsados.fill(0);
  if (anos.empty()) return R::falha("Nenhum ano medido foi dado.");
  // The days used, copied one after the other into a run of whole days per month, then
  // averaged as one year would be.
  std::array<std::vector<size_t>, 12> dias;  // (year index, first hour) packed as year * kHorasPorAno + hour
  for (size_t k = 0; k < anos.size(); ++k) {
    const AnoMedido& a = anos[k];
    if (a.Horas() != static_cast<size_t>(kHorasPorAno)) return R::falha("Cada arquivo deve ter um ano inteiro de horas.");
    const RelatorioQualidade q = ControlaQualidade(a);
    for (int mes = 1; mes <= 12; ++mes) {
      const auto& m = q.meses[static_cast<size_t>(mes - 1)];
      if (m.horas == 0 || m.envelopeAlto || m.sinalizadas > kParteSinalizadaMaxima * m.horas)
        continue;
      for (int dia = 0; dia < DiasNoMes(mes); ++dia) {
        const size_t inicio = static_cast<size_t>(DiaDoAno(dia + 1, mes) - 1) * 24;
        bool medido = true;
        for (size_t h = 0; h < 24 && !a.preenchida.empty(); ++h)
          if (a.preenchida[inicio + h] & (kGloPerfilMensal | kTemperaturaPerfilMensal))
            medido = false;
        if (medido) dias[static_cast<size_t>(mes - 1)].push_back(k * kHorasPorAno + inicio);
      }
    }
  }
  tRad r;
  r.nome = SemBrancos(nome ? *nome : std::string_view(anos[0].nome));
  if (r.nome.empty()) return R::falha("A estação precisa de um nome: o arquivo não traz o nome do local.");
  if (!anos[0].latitude || !anos[0].longitude) return R::falha("O arquivo não traz a latitude e a longitude do local.");
  r.latitude = static_cast<int16_t>(ArredondaPar(*anos[0].latitude * 100.0));
  r.longitude = static_cast<int16_t>(ArredondaPar(*anos[0].longitude * 100.0));
  const bool comUmidade = std::all_of(anos.begin(), anos.end(), [](const AnoMedido& a) { return !a.umidade.empty(); });
  for (int mes = 1; mes <= 12; ++mes) {
    const auto& lista = dias[static_cast<size_t>(mes - 1)];
    diasUsados[static_cast<size_t>(mes - 1)] = static_cast<int>(lista.size());
    if (lista.empty())
      return R::falha(std::string("Nenhum ano tem ") + NomeDoMes(mes) +
                      " que passe o controle de qualidade com dias sem lacunas longas: a estação não foi gravada.");
    SomasMes somas;
    SomasNormais normais;
    for (size_t chave : lista) {
      somas.Acrescenta(anos[chave / kHorasPorAno], chave % kHorasPorAno, comUmidade);
      normais.Acrescenta(anos[chave / kHorasPorAno], chave % kHorasPorAno);
    }
    if (Status s = somas.Grava(r, mes, comUmidade); !s) return R::falha(s.erro());
    normais.Grava(r.normais, mes);
  }
  NormaisDoArquivo(anos[0], r.normais);
  return R::ok(std::move(r));
}

}  // namespace quorvant
