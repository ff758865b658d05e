#include "generation/componentes_horarias.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "generation/aleatorio.h"
#include "generation/arquivos_geracao.h"
#include "generation/estatistica.h"
#include "generation/formato_numerico.h"
#include "generation/modificador_incidencia.h"
#include "generation/parametros_geracao.h"
#include "solar/geometria.h"
#include "solar/inclinada_mensal.h"
#include "solar/radiacao.h"
#include "solar/separacao_brl.h"

namespace quorvant {

namespace {

// The hour holds sunrise or sunset: its mid-hour angle lies within 0.17 rad of the
// sunrise or sunset angle.
bool HoraDeNascerOuPor(float w, float ws) {
  return (w < 0 && static_cast<float>(std::fabs(w + ws)) < 0.17f) ||
         (w > 0 && static_cast<float>(std::fabs(w - ws)) < 0.17f);
}

// Sample times of a sunrise or sunset hour j: t = j, j + 0.05, ... while t <= j + 1,
// t held in single precision (20 or 21 samples), with each sample's share of the
// hour's extraterrestrial irradiation (Wh/m²).
struct AmostrasHora {
  std::array<HoraSolar, 24> hora{};  // each sample's hour angle
  std::array<float, 24> i0{};
  int n = 0;
  float soma = 0;  // the hour's extraterrestrial irradiation
};

AmostrasHora AmostrasExtremas(int j, const DiaSolar& dia) {
  AmostrasHora a;
  for (float t = static_cast<float>(j); t <= static_cast<float>(j + 1) && a.n < 24; t = t + 0.05f) {
    a.hora[a.n] = HoraSolarDe(AnguloHorario(t));
    a.i0[a.n] = IrradianciaExtraterrestre(dia, a.hora[a.n], false) / 20.0f;
    a.soma = a.soma + a.i0[a.n];
    ++a.n;
  }
  return a;
}

// A sunrise or sunset hour on one surface: the hour's global irradiation spread over
// the samples like the extraterrestrial one (the hour's clearness index k, thousandths),
// each sample through the hourly tilted-surface model, and the results summed. Fills
// `lado` with the sums (components on the surface; extraterrestrial, beam and diffuse
// on the horizontal) and returns the total on the surface. With `fracao` every sample
// is split with that diffuse fraction (the hour's), else by the default model. `dia` holds
// the day's constants as the tilted-surface model takes them (DiaSolarDoAno).
double HoraExtremaInclinada(const AmostrasHora& a, int k, const DiaSolar& dia, const SuperficieSolar& superficie,
                            double albedo, LadoInclinada& lado, const double* fracao = nullptr) {
  std::array<double, 3> componentes{};
  double total = 0, direta = 0, difusa = 0;
  for (int i = 0; i < a.n; ++i) {
    const double g = k * static_cast<double>(a.i0[i]) / 1000.0;
    if (g <= 0) continue;
    LadoInclinada amostra;
    // The model takes an irradiance: the sample holds 1/20 of an hour.
    total += RadiacaoInclinadaHoraria(dia, superficie, a.hora[i], g * 20.0, albedo, amostra, fracao) / 20.0;
    for (int c = 0; c < 3; ++c) componentes[c] += amostra.ComponentesInclinada[c] / 20.0;
    direta += amostra.UltimaDireta / 20.0;
    difusa += amostra.UltimaDifusa / 20.0;
  }
  lado.ComponentesInclinada = componentes;
  lado.UltimaExtraterrestre = a.soma;
  lado.UltimaDireta = direta;
  lado.UltimaDifusa = difusa;
  return total;
}

void AnexaComponentes(std::string& linha, const LadoInclinada& lado) {
  for (double c : lado.ComponentesInclinada) {
    linha += ',';
    AnexaInteiro(linha, ArredondaInt16(c));
  }
}

// The BRL diffuse fractions of a day's 24 hours (1 where the sun is down), with their
// drawn variability: each hour's global and extraterrestrial irradiation as the hour
// loop computes them (a sunrise or sunset hour summed over its samples), at mid-hour
// solar time, with the cosine of the zenith angle that makes the extraterrestrial
// irradiance (the hour's mean for a sunrise or sunset hour).
std::array<double, 24> FracoesBrlDia(const int16_t* kt, const DiaSolar& dia, GeradorNormal& normal,
                                     const CoeficientesBrl& coeficientes) {
  std::array<HoraSeparacao, 24> horas{};
  for (int j = 0; j < 24; ++j) {
    const float tMeio = static_cast<float>(j) + 0.5f;
    const float w = static_cast<float>(AnguloHorario(tMeio));
    const float i0 = HoraDeNascerOuPor(w, dia.omegaS) ? AmostrasExtremas(j, dia).soma
                                                      : IrradianciaExtraterrestre(dia, HoraSolarDe(w), true);
    HoraSeparacao& h = horas[j];
    h.extraterrestre = i0;
    h.global = std::clamp<int>(kt[j], 0, 1000) * static_cast<double>(i0) / 1000.0;
    h.horaSolar = tMeio;
    h.cosZenital = i0 / (kConstanteSolar * dia.e0);
  }
  const std::vector<SeparacaoHora> s = SeparaDiaBrl(horas, coeficientes);
  std::array<double, 24> fracoes;
  for (int j = 0; j < 24; ++j) fracoes[j] = s[j].dia ? FracaoDifusaBrlVariavel(s[j], normal.Proximo()) : 1.0;
  return fracoes;
}

}  // namespace

Resultado<HorasGeradas> ComponentesHorarias(const std::vector<int16_t>& KtHorario, float latitude, int anos,
                                            const SuperficieColetora& superficie, const SuperficiesExtras& extras,
                                            const PastaPrograma& pasta, const EtapaProgresso& etapa,
                                            ModeloDifuso difuso, uint64_t sementeDifusa) {
  using R = Resultado<HorasGeradas>;
  const size_t total = static_cast<size_t>(kHorasPorAno) * anos;
  if (KtHorario.size() < total) return R::falha("Sequência horária incompleta.");

  EscritorLinhas rgh(pasta.Caminho(kArquivoGloHoraria), Durabilidade::Intermediario);
  EscritorLinhas rgi(pasta.Caminho(kArquivoInclinada), Durabilidade::Intermediario);
  EscritorLinhas rgd(pasta.Caminho(kArquivoRadDiaria), Durabilidade::Intermediario);

  // Extra surfaces: slope signed like the main surface's, whole degrees in the header.
  struct Extra {
    SuperficieSolar superficie;
    std::unique_ptr<EscritorLinhas> arquivo;
  };
  std::vector<Extra> superficiesExtras;
  for (size_t j = 0; j < extras.inclinacao.size(); ++j) {
    Extra e;
    e.superficie = SuperficieSolarDe(InclinacaoComSinal(extras.inclinacao[j] * kGrausParaRad, latitude),
                                     AzimuteComSinal(extras.azimute[j] * kGrausParaRad, latitude));
    // Up to a hundred of these are open at once: a small buffer each.
    e.arquivo = std::make_unique<EscritorLinhas>(pasta.Caminho(ArquivoSuperficieExtra(static_cast<int>(j + 1))),
                                                 std::size_t{64} << 10);
    const int sinal = latitude > 0 ? 1 : (latitude < 0 ? -1 : 0);
    std::string cabecalho = "Num_anos=" + std::to_string(anos) + ",Nome=teste,Azimute=" +
                            std::to_string(extras.azimute[j]) +
                            ",Inclinação=" + std::to_string(extras.inclinacao[j] * sinal);
    e.arquivo->LinhaTexto(cabecalho);
    e.arquivo->LinhaTexto("Year,Month,Day,Hour,TiltRad,Modif,CosAng,TiltDir,TiltDif,TiltAlb");
    superficiesExtras.push_back(std::move(e));
  }

  HorasGeradas h;
  for (auto* v : {&h.glo, &h.etrh, &h.dir, &h.dif, &h.tiltRad}) v->reserve(total);
  for (auto* v : {&h.cosAng, &h.cosTz}) v->reserve(total);
  for (auto* v : {&h.tiltDir, &h.tiltDif, &h.tiltAlb}) v->reserve(total);

  LadoInclinada lado;  // side results carry over between calls, as the model expects
  const bool brl = difuso == ModeloDifuso::Brl || difuso == ModeloDifuso::BrlSolBaixo;
  CoeficientesBrl coeficientes;
  if (difuso == ModeloDifuso::BrlSolBaixo) coeficientes.b6 = kSolBaixoBrl;
  GeradorAleatorio aleatorioDifuso;
  aleatorioDifuso.IniciaAleatorio(sementeDifusa);
  GeradorNormal normalDifuso(aleatorioDifuso);
  std::array<double, 24> fracoes{};
  const SuperficieSolar coletora = SuperficieSolarDe(superficie.inclinacao, superficie.azimute);
  size_t r = 0;
  for (int ano = 1; ano <= anos; ++ano) {
    for (int mes = 1; mes <= 12; ++mes) {
      if (etapa.Cancelado()) return R::falha(kMensagemCancelada);
      for (int dia = 1; dia <= DiasNoMes(mes); ++dia) {
        const int16_t n = DiaDoAno(dia, mes);
        const float gama = static_cast<float>(AnguloDiario(n));
        const float delta = static_cast<float>(Declinacao(gama));
        const double e0 = FatorExcentricidade(gama);
        // The day's constants twice: the hour loop holds the declination in single
        // precision, the tilted-surface model takes it in double from the day angle.
        const DiaSolar diaHoras = DiaSolarDe(delta, e0, latitude);
        const DiaSolar diaModelo = DiaSolarDoAno(n, latitude);
        const float ws = diaHoras.omegaS;
        if (brl) fracoes = FracoesBrlDia(&KtHorario[r], diaHoras, normalDifuso, coeficientes);
        for (int j = 0; j < 24; ++j, ++r) {
          // An hourly clearness index above 1 (possible in a sunrise or sunset hour,
          // whose index comes from sums that differ from these) counts as 1.
          const int k = std::min<int>(KtHorario[r], 1000);
          const float tMeio = static_cast<float>(j) + 0.5f;
          const float w = static_cast<float>(AnguloHorario(tMeio));
          const bool extrema = HoraDeNascerOuPor(w, ws);
          const HoraSolar horaW = HoraSolarDe(w);
          AmostrasHora amostras;
          float glo = 0;
          if (k > 0) {
            float i0;
            if (extrema) {
              amostras = AmostrasExtremas(j, diaHoras);
              i0 = amostras.soma;
            } else {
              i0 = IrradianciaExtraterrestre(diaHoras, horaW, true);
            }
            glo = static_cast<float>(k * static_cast<double>(i0) / 1000.0);
          }
          h.glo.push_back(static_cast<float>(AnexaSimplesLido(rgh.linha(), glo)));
          rgh.Termina();

          // A sunrise or sunset hour with irradiation is summed over the samples of its
          // extraterrestrial irradiation; every other hour is taken at mid-hour.
          const bool somaAmostras = extrema && glo > 0;
          const double* fracao = brl ? &fracoes[j] : nullptr;
          HoraSolar horaMeio;  // the model takes mid-hour in double precision, not w
          if (!somaAmostras) horaMeio = HoraSolarDe(AnguloHorario(tMeio));
          auto inclinada = [&](const SuperficieSolar& s) {
            if (somaAmostras) return HoraExtremaInclinada(amostras, k, diaModelo, s, superficie.albedo, lado, fracao);
            return RadiacaoInclinadaHoraria(diaModelo, s, horaMeio, glo, superficie.albedo, lado, fracao);
          };
          lado.UltimaExtraterrestre = lado.UltimaDireta = lado.UltimaDifusa = 0;
          const float tiltRad = static_cast<float>(inclinada(coletora));
          float cosAng = static_cast<float>(CosIncidencia(diaHoras, coletora, horaW));
          const double cosTz = CosZenital(diaHoras, horaW);
          cosAng = glo != 0 ? std::fabs(cosAng) : 0.0f;

          std::string& linha = rgi.linha();
          h.tiltRad.push_back(static_cast<float>(AnexaSimplesLido(linha, tiltRad)));
          linha += ',';
          h.cosAng.push_back(AnexaSimplesLido(linha, cosAng));
          linha += ',';
          h.cosTz.push_back(AnexaDuploLido(linha, cosTz));
          AnexaComponentes(linha, lado);
          rgi.Termina();
          h.tiltDir.push_back(ArredondaInt16(lado.ComponentesInclinada[0]));
          h.tiltDif.push_back(ArredondaInt16(lado.ComponentesInclinada[1]));
          h.tiltAlb.push_back(ArredondaInt16(lado.ComponentesInclinada[2]));

          for (Extra& e : superficiesExtras) {
            const float tiltExtra = static_cast<float>(inclinada(e.superficie));
            double cosExtra = CosIncidencia(diaHoras, e.superficie, horaW);
            cosExtra = glo != 0 ? std::fabs(cosExtra) : 0.0;
            std::string& l = e.arquivo->linha();
            for (int campo : {ano, mes, dia, j}) {
              AnexaInteiro(l, campo);
              l += ',';
            }
            AnexaSimples(l, tiltExtra);
            l += ',';
            AnexaSimples(l, ModificadorIncidencia(cosExtra));
            l += ',';
            AnexaDuplo(l, cosExtra);
            AnexaComponentes(l, lado);
            e.arquivo->Termina();
          }

          const float etrh = static_cast<float>(lado.UltimaExtraterrestre);
          const float dir = static_cast<float>(lado.UltimaDireta);
          const float dif = static_cast<float>(lado.UltimaDifusa);
          std::string& lr = rgd.linha();
          h.etrh.push_back(static_cast<float>(AnexaSimplesLido(lr, etrh)));
          lr += ',';
          h.dir.push_back(static_cast<float>(AnexaSimplesLido(lr, dir)));
          lr += ',';
          h.dif.push_back(static_cast<float>(AnexaSimplesLido(lr, dif)));
          rgd.Termina();
        }
      }
      etapa.Informa(((ano - 1) * 12 + mes) / (12.0 * anos));
    }
  }

  for (EscritorLinhas* arquivo : {&rgh, &rgi, &rgd})
    if (auto st = arquivo->Confirma(); !st) return R::falha(st.erro());
  for (Extra& e : superficiesExtras)
    if (auto st = e.arquivo->Confirma(); !st) return R::falha(st.erro());
  return R::ok(std::move(h));
}

}  // namespace quorvant
