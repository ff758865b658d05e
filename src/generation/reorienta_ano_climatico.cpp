#include "generation/reorienta_ano_climatico.h"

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

bool Vazio(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

void AnexaCampoDuplo(std::string& linha, double v) {
  linha += ',';
  AnexaDuplo(linha, v);
}

}  // namespace

void RecalculaSuperficieAno(DadosAnoClimatico& dados, double& beta, double gama, double albedo, float phi) {
  beta = InclinacaoComSinal(beta, phi);
  const double gamaFormula = AzimuteComSinal(gama, phi);
  const double refletido = (1.0 - std::cos(beta)) / 2.0 * albedo;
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
        const double costz = dados.serie_costz[r];
        const double direta = dados.serie_dir[r];
        const double thetaZ = ArcoCosseno(costz);
        const double ibn = costz != 0 ? direta / costz : 0.0;
        double total = 0, somaDireta = 0, somaDifusa = 0, somaRefletida = 0;
        for (int v = 1; v <= 10; ++v) {
          const float t = static_cast<float>(k + v / 10.0);
          const double w = AnguloHorario(t);
          dados.serie_cosang[r] = CosIncidencia(delta, w, phi, beta, gamaFormula);
          double feixe = costz != 0 ? direta * dados.serie_cosang[r] / costz : 0.0;
          if (feixe < 0) feixe = 0;
          dados.serie_dir_incl[r] = static_cast<float>(feixe);
          const double theta = ArcoCosseno(dados.serie_cosang[r]);
          dados.serie_dif_incl[r] =
              static_cast<float>(DifusaPerez(thetaZ, beta, dados.serie_dif[r], ibn, i0n, theta));
          dados.serie_alb_incl[r] = static_cast<float>(dados.serie_glo[r] * refletido);
          somaDireta += dados.serie_dir_incl[r];
          somaDifusa += dados.serie_dif_incl[r];
          somaRefletida += dados.serie_alb_incl[r];
          total += static_cast<double>(dados.serie_dir_incl[r]) + dados.serie_dif_incl[r] + dados.serie_alb_incl[r];
        }
        dados.serie_tiltrad[r] = total / 10.0;
        dados.serie_tiltdir[r] = static_cast<float>(somaDireta / 10.0);
        dados.serie_tiltdif[r] = static_cast<float>(somaDifusa / 10.0);
        dados.serie_tiltalb[r] = static_cast<float>(somaRefletida / 10.0);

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

Status ReorientaAnoClimatico(DadosAnoClimatico& dados, double& beta, double gama, double albedo,
                             const RotulosCabecalho& rotulos, const std::filesystem::path& destino) {
  if (Vazio(rotulos.latitude)) return Falha(kMensagemSemAnoCarregado);
  // Any other text gives no latitude either; beyond the poles every sine is wrong.
  const double latitude = LeNumeroInicial(rotulos.latitude);
  if (!EhNumero(rotulos.latitude) || !(std::fabs(latitude) <= 90.0))
    return Falha("A latitude do cabeçalho (" + rotulos.latitude +
                 ") não é um número de -90 a 90 graus: a superfície não pode ser reorientada.");
  const float phi = static_cast<float>(latitude * kGrausParaRad);
  RecalculaSuperficieAno(dados, beta, gama, albedo, phi);

  EscritorLinhas met(destino);
  const std::string numAnos = dados.cab_num_anos.size() > 9 ? dados.cab_num_anos.substr(9) : "";
  met.LinhaTexto(LinhaCabecalho(numAnos, rotulos.localidade, std::to_string(ArredondaInt16(gama / kGrausParaRad)),
                                std::to_string(ArredondaInt16(beta / kGrausParaRad)), rotulos.latitude,
                                rotulos.longitude));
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
  return met.Confirma();
}

}  // namespace quorvant
