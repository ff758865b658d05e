#include "generation/reorienta_ano_climatico.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/conversao.h"
#include "generation/arquivos_geracao.h"
#include "generation/formato_numerico.h"
#include "generation/modificador_incidencia.h"
#include "solar/geometria.h"
#include "solar/inclinada_mensal.h"
#include "solar/radiacao.h"

namespace quorvant {

namespace {

void AnexaCampoDuplo(std::string& linha, double v) {
  linha += ',';
  AnexaDuplo(linha, v);
}

// Sub-steps of an hour, each 1/20 of it (the step of the generation's sunrise and
// sunset hours), taken at their midpoints.
constexpr int kPassosHora = 20;

struct PassoHora {
  bool sol = false;  // the sun stands clear of the horizon margin (extraterrestrial irradiance > 0)
  double cosZenital = 0, thetaZ = 0;
  double cosIncidencia = 0, theta = 0;
};

struct GeometriaHora {
  std::array<PassoHora, kPassosHora> passo{};
  double somaCosZenital = 0;  // over the sub-steps with sun
};

// The sun's position over hour k (solar time k..k+1) of a day, against a surface of
// slope beta and azimuth gama (radians, signs of the incidence formula).
GeometriaHora GeometriaDaHora(int k, double delta, double e0, float phi, double beta, double gama) {
  GeometriaHora g;
  for (int s = 0; s < kPassosHora; ++s) {
    const double omega = AnguloHorario(static_cast<float>(k + (s + 0.5) / kPassosHora));
    PassoHora& p = g.passo[s];
    p.sol = IrradianciaExtraterrestre(delta, omega, e0, phi, false) > 0;
    if (!p.sol) continue;
    p.cosZenital = CosZenital(delta, phi, omega);
    p.thetaZ = ArcoCosseno(p.cosZenital);
    p.cosIncidencia = CosIncidencia(delta, omega, phi, beta, gama);
    p.theta = ArcoCosseno(p.cosIncidencia);
    g.somaCosZenital += p.cosZenital;
  }
  return g;
}

}  // namespace

void RecalculaSuperficieAno(DadosAnoClimatico& dados, double& beta, double gama, double albedo, float phi) {
  beta = InclinacaoComSinal(beta, phi);
  const double gamaFormula = AzimuteComSinal(gama, phi);
  const double refletido = (1.0 - std::cos(beta)) / 2.0 * albedo;
  const double isotropico = (1.0 + std::cos(beta)) / 2.0;
  int r = 0;
  int16_t n = 0;
  for (int i = 1; i <= 12; ++i) {
    for (int j = 1; j <= DiasNoMes(i); ++j) {
      ++n;
      const double gamaDia = AnguloDiario(n);
      const double e0 = FatorExcentricidade(gamaDia);
      const double delta = Declinacao(gamaDia);
      const double i0n = kConstanteSolar * e0;
      for (int k = 0; k < 24; ++k, ++r) {
        const double glo = dados.serie_glo[r], direta = dados.serie_dir[r], difusa = dados.serie_dif[r];
        double feixe = 0, ceu = 0;
        if (beta == 0) {
          // A horizontal surface receives the horizontal components themselves.
          feixe = direta;
          ceu = difusa;
        } else if (const GeometriaHora g = GeometriaDaHora(k, delta, e0, phi, beta, gamaFormula);
                   g.somaCosZenital <= 0) {
          // The sun never clears the horizon margin in this hour: no direction for a
          // beam, and the sky is taken as uniform.
          ceu = difusa * isotropico;
        } else {
          // The hour's beam and diffuse spread over the sub-steps like the
          // extraterrestrial irradiation (as the generation spreads a sunrise or sunset
          // hour), so the beam normal is one value for the whole hour: the horizontal
          // beam over the hour's integrated cos(zenith), never above the
          // extraterrestrial normal irradiance.
          const double ibn = std::min(direta * kPassosHora / g.somaCosZenital, i0n);
          const double escalaDifusa = difusa * kPassosHora / g.somaCosZenital;
          for (int s = 0; s < kPassosHora; ++s) {
            if (!g.passo[s].sol) continue;
            const PassoHora& p = g.passo[s];
            if (p.cosIncidencia > 0) feixe += ibn * p.cosIncidencia;
            ceu += DifusaPerez(p.thetaZ, beta, escalaDifusa * p.cosZenital, ibn, i0n, p.theta);
          }
          feixe /= kPassosHora;
          ceu /= kPassosHora;
        }
        const double solo = glo * refletido;
        dados.serie_dir_incl[r] = static_cast<float>(feixe);
        dados.serie_dif_incl[r] = static_cast<float>(ceu);
        dados.serie_alb_incl[r] = static_cast<float>(solo);
        dados.serie_tiltrad[r] = feixe + ceu + solo;
        dados.serie_tiltdir[r] = static_cast<float>(feixe);
        dados.serie_tiltdif[r] = static_cast<float>(ceu);
        dados.serie_tiltalb[r] = static_cast<float>(solo);

        dados.serie_cosang[r] =
            CosIncidencia(delta, AnguloHorario(static_cast<float>(k + 0.5)), phi, beta, gamaFormula);
        dados.serie_modif_calc[r] = ModificadorIncidencia(dados.serie_cosang[r]);
        if (dados.serie_etrh[r] == 0) {
          dados.serie_cosang[r] = 0;
          dados.serie_costz[r] = 0;
        }
        if (dados.serie_cosang[r] < 0) dados.serie_cosang[r] = 0;
      }
    }
  }
}

namespace {

// The values of the written file, as a reader of it gets them.
void ComoNoArquivo(DadosAnoClimatico& dados) {
  for (int r = 0; r < kHorasPorAno; ++r) {
    for (double* v : {&dados.serie_etrh[r], &dados.serie_glo[r], &dados.serie_dir[r], &dados.serie_dif[r],
                      &dados.serie_cosang[r], &dados.serie_costz[r]})
      *v = ViaTextoDuplo(*v);
    dados.serie_tiltrad[r] = ArredondaInt16(dados.serie_tiltrad[r]);
    dados.serie_modif[r] = static_cast<float>(ViaTextoSimples(dados.serie_modif_calc[r]));
    dados.serie_temp10[r] = static_cast<float>(ViaTextoSimples(dados.serie_temp10[r]));
    for (float* v : {&dados.serie_tiltdir[r], &dados.serie_tiltdif[r], &dados.serie_tiltalb[r]})
      *v = ArredondaInt16(*v);
  }
}

}  // namespace

Status ReorientaAnoClimatico(DadosAnoClimatico& dados, double& beta, double gama, double albedo,
                             const std::filesystem::path& destino) {
  // Beyond the poles every sine is wrong.
  const double latitude = dados.cabecalho.latitudeGraus;
  if (!(std::fabs(latitude) <= 90.0))
    return Falha("A latitude do cabeçalho (" + TextoNumeroCabecalho(latitude) +
                 ") não é um número de -90 a 90 graus: a superfície não pode ser reorientada.");
  const float phi = static_cast<float>(latitude * kGrausParaRad);
  RecalculaSuperficieAno(dados, beta, gama, albedo, phi);
  SuperficieCabecalho& superficie = dados.cabecalho.superficie;
  superficie.inclinacaoGraus = std::fabs(static_cast<double>(ArredondaInt16(beta / kGrausParaRad)));
  superficie.azimuteGraus = ArredondaInt16(gama / kGrausParaRad);
  superficie.albedo = albedo;

  EscritorLinhas met(destino);
  met.LinhaTexto(LinhaCabecalho(dados.cabecalho, SinalInclinacao::DaLatitude));
  met.LinhaTexto(kColunasReorientado);

  int r = 0;
  for (int i = 1; i <= 12; ++i) {
    for (int j = 1; j <= DiasNoMes(i); ++j) {
      for (int k = 0; k < 24; ++k, ++r) {
        // A value that is not a number would make a file that no longer loads: the old
        // one stays instead.
        for (double v : {static_cast<double>(dados.serie_modif_calc[r]), dados.serie_cosang[r], dados.serie_costz[r],
                         dados.serie_tiltrad[r], static_cast<double>(dados.serie_tiltdir[r]),
                         static_cast<double>(dados.serie_tiltdif[r]), static_cast<double>(dados.serie_tiltalb[r])})
          if (!std::isfinite(v))
            return Falha("A reorientação deu um valor inválido no registro " + std::to_string(r + 1) + "; o arquivo " +
                         destino.string() + " não foi alterado.");
        std::string& linha = met.linha();
        AnexaSimples(linha, dados.serie_ano[r]);
        for (int campo : {i, j, k}) {
          linha += ',';
          AnexaInteiro(linha, campo);
        }
        AnexaCampoDuplo(linha, dados.serie_etrh[r]);
        AnexaCampoDuplo(linha, dados.serie_glo[r]);
        AnexaCampoDuplo(linha, dados.serie_dir[r]);
        AnexaCampoDuplo(linha, dados.serie_dif[r]);
        linha += ',';
        AnexaInteiro(linha, ArredondaInt16(dados.serie_tiltrad[r]));
        linha += ',';
        AnexaSimples(linha, dados.serie_modif_calc[r]);
        AnexaCampoDuplo(linha, dados.serie_cosang[r]);
        AnexaCampoDuplo(linha, dados.serie_costz[r]);
        linha += ',';
        AnexaSimples(linha, dados.serie_temp10[r]);
        for (float valor : {dados.serie_tiltdir[r], dados.serie_tiltdif[r], dados.serie_tiltalb[r]}) {
          linha += ',';
          AnexaInteiro(linha, ArredondaInt16(valor));
        }
        met.Termina();
      }
    }
  }
  Status gravado = met.Confirma();
  if (gravado) ComoNoArquivo(dados);
  return gravado;
}

}  // namespace quorvant
