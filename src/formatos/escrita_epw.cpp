/*
 * Writes EnergyPlus weather text. TextoEpw lays down the eight header lines and then one record
 * per hour, choosing between two record layouts by whether OpcoesEscrita carries one complementary
 * value per hour. In the complete case, the design conditions and ground temperatures are derived
 * from the hours themselves, and each record is built by RegistroEpwCompleto with CamposFinais.
 * Otherwise fixed missing-value strings fill every field the year lacks. DiaDaSemanaEmIngles
 * supplies the DATA PERIODS weekday, and the two comment builders describe the source and model
 * options in ASCII.
 */
#include "formatos/escrita_epw.h"

#include <algorithm>
#include <cmath>

#include "core/conversao.h"
#include "core/texto_decimal.h"
#include "formatos/texto_formatos.h"

namespace quorvant {

namespace {

constexpr const char* kFimDeLinha = "\r\n";

// Missing values of the data dictionary for the fields the year does not hold.
constexpr const char* kFaltaOrvalho = "99.9";
constexpr const char* kFaltaUmidade = "999";
constexpr const char* kFaltaPressao = "999999";
constexpr const char* kFaltaInfravermelho = "9999";
// Illuminances (3), zenith luminance, wind direction, wind speed, total and opaque sky
// cover, visibility, ceiling height, present weather observation and codes,
// precipitable water, aerosol optical depth, snow depth, days since last snowfall,
// albedo, liquid precipitation depth and quantity.
constexpr const char* kCamposAusentesFinais =
    "999999,999999,999999,9999,999,999,99,99,9999,99999,9,999999999,999,.999,999,99,999,999,99";
// Data source and uncertainty flags: source unknown, uncertainty unknown.
constexpr const char* kFlags = "?9";

std::string Graus(double v) { return TextoFixo(v, 2); }

// The same fields from "Illuminances" on, for an hour with its complementary values:
// wind and sky between them, visibility to aerosol depth missing but for the
// precipitable water, snow missing, then albedo and rain.
std::string CamposFinais(const HoraClimaComplementar& c, double albedo) {
  std::string t = "999999,999999,999999,9999,";
  // Speed is rounded to tenths first so the calm test below sees the value actually written; 0.04
  // m/s rounds to 0.0 and forces direction 0.
  const double vento = static_cast<double>(ArredondaPar(c.ventoMs * 10.0)) / 10.0;
  long direcao = vento > 0 ? ArredondaPar(c.direcaoGraus) % 360 : 0;
  // In C++ the modulo of a negative rounded direction stays negative, so 360 is added; −10 becomes
  // 350, and 360 itself becomes 0.
  if (direcao < 0) direcao += 360;
  t += std::to_string(direcao) + "," + TextoFixo(vento, 1) + "," + std::to_string(c.coberturaTotal) + "," +
       std::to_string(c.coberturaOpaca) + ",9999,99999,9,999999999," + TextoInteiro(c.aguaPrecipitavelMm) +
       ",.999,999,99," + TextoFixo(albedo, 2) + ",";
  // Without rain, depth and quantity take their missing values; with rain, the depth is written
  // with one decimal and the quantity as 1.
  if (std::isnan(c.precipitacaoMm)) t += "999,99";
  else t += TextoFixo(c.precipitacaoMm, 1) + ",1";
  return t;
}

}  // namespace

std::string DiaDaSemanaEmIngles(int ano, int mes, int dia) {
  // Sakamoto's method, Gregorian calendar.
  static constexpr int kDeslocamento[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  static constexpr const char* kNomes[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  // January and February count as months of the previous year, as the offset table assumes. For 1
  // January 2001, ano becomes 2000, and 2000 + 500 − 20 + 5 + 0 + 1 = 2486, which is 1 modulo 7,
  // Monday.
  if (mes < 3) ano -= 1;
  const int d = (ano + ano / 4 - ano / 100 + ano / 400 + kDeslocamento[mes - 1] + dia) % 7;
  // Adding 7 before the second modulo keeps the index in 0..6 when the sum is negative.
  return kNomes[(d + 7) % 7];
}

std::string LinhaTemperaturasSolo(std::span<const HoraLocal> horas) {
  std::array<double, 12> soma{}, conta{};
  for (const HoraLocal& h : horas) {
    soma[static_cast<size_t>(h.mes - 1)] += h.temperatura;
    conta[static_cast<size_t>(h.mes - 1)] += 1;
  }
  std::array<double, 12> medias{};
  // A month with no hours gets a mean of 0 instead of a division by zero.
  for (size_t m = 0; m < 12; ++m) medias[m] = conta[m] > 0 ? soma[m] / conta[m] : 0.0;
  const auto solo = TemperaturasDoSolo(medias);
  std::string t = "GROUND TEMPERATURES,3";
  for (size_t p = 0; p < 3; ++p) {
    // Each depth is followed by three empty fields (soil conductivity, density and specific heat),
    // which the EPW dictionary places before the twelve monthly values.
    t += "," + TextoFixo(kProfundidadesSoloM[p], 1) + ",,,";
    for (double v : solo[p]) t += "," + TextoFixo(v, 2);
  }
  return t;
}

CondicoesProjeto CondicoesDeProjeto(std::span<const HoraLocal> horas) {
   CondicoesProjeto c;
  if (horas.empty()) return c;
  std::vector<double> t;
  t.reserve(horas.size());
  std::array<double, 12> soma{}, conta{};
  for (const HoraLocal& h : horas) {
    t.push_back(h.temperatura);
    soma[static_cast<size_t>(h.mes - 1)] += h.temperatura;
    conta[static_cast<size_t>(h.mes - 1)] += 1;
  }
  std::sort(t.begin(), t.end());
  // The value below which a fraction p of the hours lie (nearest rank).
  auto quantil = [&](double p) {
    // Nearest rank on the sorted temperatures: with 8760 hours, p = 0.004 gives floor(35.04) = 35,
    // the 36th coldest hour. The min keeps p near 1 inside the vector.
    const size_t k = std::min(t.size() - 1, static_cast<size_t>(std::floor(p * static_cast<double>(t.size()))));
    return t[k];
  };
  c.bulboSeco996 = quantil(0.004);
  c.bulboSeco990 = quantil(0.01);
  c.bulboSeco004 = quantil(0.996);
  c.bulboSeco010 = quantil(0.99);
  c.bulboSeco020 = quantil(0.98);
  int frio = 0, quente = 0;
  auto media = [&](int m) { return conta[static_cast<size_t>(m)] > 0 ? soma[static_cast<size_t>(m)] / conta[static_cast<size_t>(m)] : 0.0; };
  // January seeds both the coldest and hottest month; later months without hours are skipped so
  // their zero mean cannot win.
  for (int m = 1; m < 12; ++m) {
    if (conta[static_cast<size_t>(m)] == 0) continue;
    if (media(m) < media(frio)) frio = m;
    if (media(m) > media(quente)) quente = m;
  }
  c.mesMaisFrio = frio + 1;
  c.mesMaisQuente = quente + 1;
  // Mean daily range of the hottest month.
  double somaAmplitude = 0;
  int dias = 0;
  // Hours are taken in blocks of 24 from the first, each block treated as one day whose month is
  // read from its first hour; a trailing partial day is ignored.
  for (size_t i = 0; i + 24 <= horas.size(); i += 24) {
    if (horas[i].mes != c.mesMaisQuente) continue;
    double lo = horas[i].temperatura, hi = lo;
    for (size_t j = i; j < i + 24; ++j) {
      lo = std::min(lo, horas[j].temperatura);
      hi = std::max(hi, horas[j].temperatura);
    }
    somaAmplitude += hi - lo;
    ++dias;
  }
  c.amplitudeDiaria = dias > 0 ? somaAmplitude / dias : 0.0;
  return c;
}

std::string LinhaCondicoesProjeto(const CondicoesProjeto& c) {
  auto v = [](double x) { return TextoFixo(x, 1); };
  // Heating: coldest month, 99.6 % and 99 % dry bulb, 12 fields of humidity and wind left empty.
  std::string t = "DESIGN CONDITIONS,1,Quorvant 2 (do ano),,Heating," + std::to_string(c.mesMaisFrio) + "," +
                  v(c.bulboSeco996) + "," + v(c.bulboSeco990) + std::string(12, ',');
  // Cooling: hottest month, its mean daily range, 0.4 %, 1 % and 2 % dry bulb (each with
  // its coincident wet bulb left empty), 25 further fields left empty.
  t += ",Cooling," + std::to_string(c.mesMaisQuente) + "," + v(c.amplitudeDiaria) + "," + v(c.bulboSeco004) + ",," +
       v(c.bulboSeco010) + ",," + v(c.bulboSeco020) + std::string(25, ',');
  return t;
}

std::string ComentarioEpw1(const LocalFormato& local, const OpcoesEscrita& opcoes) {
  // An empty measured-file name marks the year as synthetic, which selects the wording of the
  // first comment.
  const std::string ano = opcoes.arquivoMedido.empty()
                              ? "Ano climático sintético horário do Quorvant 2 para "
                              : "Ano medido do arquivo " + opcoes.arquivoMedido + ", lido pelo Quorvant 2, para ";
  return TextoAscii(ano + local.nome + "; superfície: inclinação " + local.inclinacao + " graus; azimute " +
                    local.azimute + " graus");
}

std::string ComentarioEpw2(const LocalFormato& local, const OpcoesEscrita& opcoes) {
  std::string geracao;
  if (!opcoes.arquivoMedido.empty()) {
    geracao = "nenhuma (ano medido)";
  } else if (opcoes.geracao) {
    geracao = "modelo horário " + opcoes.geracao->modeloHorario + "; modelo de temperatura " +
              opcoes.geracao->modeloTemperatura + "; semente " +
              (opcoes.geracao->semente ? std::to_string(*opcoes.geracao->semente) : std::string("desconhecida"));
  } else {
    geracao = "modelos e semente desconhecidos";
  }
  // The zone is written as a signed whole number of hours, so −3 gives UTC-3.
  const std::string fuso = (local.fuso < 0 ? "UTC-" : "UTC+") + std::to_string(local.fuso < 0 ? -local.fuso : local.fuso);
  return TextoAscii("Geração: " + geracao + "; horas solares convertidas para a hora legal padrão " + fuso +
                    " por sobreposição");
}

std::string RegistroEpwCompleto(const HoraLocal& h, const HoraClimaComplementar& c, double albedo) {
  const ComponentesArredondadas r = Arredonda(h, 1.0);
  const double temperatura = static_cast<double>(ArredondaPar(h.temperatura * 10.0)) / 10.0;
  // The dew point is rounded like the dry bulb and then capped by the rounded dry bulb, so the
  // written pair never shows a dew point above the temperature.
  const double orvalho = std::min(static_cast<double>(ArredondaPar(c.orvalhoC * 10.0)) / 10.0, temperatura);
  const double umidade = std::clamp(static_cast<double>(ArredondaPar(c.umidadePct)), 0.0, 100.0);
  return std::to_string(2000 + h.ano) + "," + std::to_string(h.mes) + "," + std::to_string(h.dia) + "," +
         std::to_string(h.hora + 1) + ",60," + kFlags + "," + TextoFixo(temperatura, 1) + "," + TextoFixo(orvalho, 1) +
         "," + TextoInteiro(umidade) + "," + TextoInteiro(c.pressaoPa) + "," + TextoInteiro(h.etrh) + "," +
         TextoInteiro(h.etrn) + "," + TextoInteiro(c.infravermelhoWhm2) + "," + TextoInteiro(r.glo) + "," +
         TextoInteiro(r.dni) + "," + TextoInteiro(r.dif) + "," + CamposFinais(c, albedo) + kFimDeLinha;
}

std::string TextoEpw(std::span<const HoraLocal> horas, const LocalFormato& local, const OpcoesEscrita& opcoes) {
  std::string t;
  t.reserve(horas.size() * 150 + 1024);
  // State and station code become "-" when empty, and the LOCATION line negates the stored
  // longitude to give the header's east-positive value.
  const std::string sigla = local.sigla.empty() ? "-" : local.sigla;
  // The city without the measured year's mark (COMMENTS 1 names the site whole); the
  // country from the position.
  t += "LOCATION," + TextoAscii(CidadeDoLocal(local)) + "," + sigla + "," + TextoAscii(PaisDoLocal(local)) + "," +
       (opcoes.arquivoMedido.empty() ? kFonteAnoSintetico : kFonteAnoMedido) + "," +
       (local.codigo.empty() ? std::string("-") : TextoAscii(local.codigo)) + "," +
       Graus(local.latitude) + "," + Graus(-local.longitude) + "," + TextoFixo(local.fuso, 1) + "," +
       TextoFixo(local.elevacao, 1) + kFimDeLinha;
  const bool completo = !opcoes.clima.empty() && opcoes.clima.size() == horas.size();
  // Design conditions and ground temperatures are derived only for a complete, non-empty year;
  // every other case writes the zero-count form of these lines.
  t += (completo && !horas.empty() ? LinhaCondicoesProjeto(CondicoesDeProjeto(horas)) : std::string("DESIGN CONDITIONS,0")) +
       kFimDeLinha;
  t += std::string("TYPICAL/EXTREME PERIODS,0") + kFimDeLinha;
  t += (completo && !horas.empty() ? LinhaTemperaturasSolo(horas) : std::string("GROUND TEMPERATURES,0")) + kFimDeLinha;
  t += std::string("HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0") + kFimDeLinha;
  t += "COMMENTS 1," + ComentarioEpw1(local, opcoes) + kFimDeLinha;
  t += "COMMENTS 2," + ComentarioEpw2(local, opcoes) + kFimDeLinha;
  // The weekday comes from 1 January of the first hour's year; an empty year still gets a
  // well-formed line with Sunday.
  const std::string semana = horas.empty() ? std::string("Sunday") : DiaDaSemanaEmIngles(2000 + horas.front().ano, 1, 1);
  t += "DATA PERIODS,1,1,Data," + semana + ", 1/1,12/31" + kFimDeLinha;

  for (size_t i = 0; i < horas.size(); ++i) {
    const HoraLocal& h = horas[i];
    if (completo) {
      t += RegistroEpwCompleto(h, opcoes.clima[i], opcoes.albedo);
      continue;
    }
    const ComponentesArredondadas c = Arredonda(h, 1.0);
    // The temperature is rounded to tenths before the monthly dew point is computed from it, so
    // the dew point matches the dry bulb written beside it.
    const double temperatura = static_cast<double>(ArredondaPar(h.temperatura * 10.0)) / 10.0;
    t += std::to_string(2000 + h.ano) + "," + std::to_string(h.mes) + "," + std::to_string(h.dia) + "," +
         std::to_string(h.hora + 1) + ",60," + kFlags + "," + TextoFixo(temperatura, 1) + ",";
    if (opcoes.umidade) {
      const int umidade = (*opcoes.umidade)[static_cast<size_t>(h.mes - 1)];
      t += TextoFixo(PontoDeOrvalho(temperatura, umidade), 1) + "," + std::to_string(umidade) + ",";
    } else {
      t += std::string(kFaltaOrvalho) + "," + kFaltaUmidade + ",";
    }
    t += std::string(kFaltaPressao) + "," + TextoInteiro(h.etrh) + "," + TextoInteiro(h.etrn) + "," +
         kFaltaInfravermelho + "," + TextoInteiro(c.glo) + "," + TextoInteiro(c.dni) + "," + TextoInteiro(c.dif) + "," +
         kCamposAusentesFinais + kFimDeLinha;
  }
  return t;
}

}  // namespace quorvant
