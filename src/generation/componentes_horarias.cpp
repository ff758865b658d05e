#include "generation/componentes_horarias.h"

#include <cmath>
#include <memory>

#include "generation/arquivos_geracao.h"
#include "generation/formato_numerico.h"
#include "generation/modificador_incidencia.h"
#include "generation/parametros_geracao.h"
#include "solar/geometria.h"
#include "solar/inclinada_mensal.h"
#include "solar/radiacao.h"

namespace quorvant {

namespace {

// Extraterrestrial irradiation of hour j: summed in 0.05 h steps when the hour holds
// sunrise or sunset, else the mid-hour value.
float ExtraterrestreHora(int j, float w, float ws, double delta, double e0, float latitude) {
  const bool extrema = (w < 0 && static_cast<float>(std::fabs(w + ws)) < 0.17f) ||
                       (w > 0 && static_cast<float>(std::fabs(w - ws)) < 0.17f);
  if (!extrema) return IrradianciaExtraterrestre(delta, w, e0, latitude, true);
  float i0 = 0;
  for (float t = static_cast<float>(j); t <= static_cast<float>(j + 1); t = t + 0.05f)
    i0 = i0 + IrradianciaExtraterrestre(delta, AnguloHorario(t), e0, latitude, false) / 20.0f;
  return i0;
}

void AnexaComponentes(std::string& linha, const LadoInclinada& lado) {
  for (double c : lado.ComponentesInclinada) {
    linha += ',';
    AnexaInteiro(linha, ArredondaInt16(c));
  }
}

}  // namespace

Resultado<HorasGeradas> ComponentesHorarias(const std::vector<int16_t>& KtHorario, float latitude, int anos,
                                            const SuperficieColetora& superficie, const SuperficiesExtras& extras,
                                            const PastaPrograma& pasta, const EtapaProgresso& etapa) {
  using R = Resultado<HorasGeradas>;
  const size_t total = static_cast<size_t>(kHorasPorAno) * anos;
  if (KtHorario.size() < total) return R::falha("Sequência horária incompleta.");

  EscritorLinhas rgh(pasta.Caminho(kArquivoGloHoraria));
  EscritorLinhas rgi(pasta.Caminho(kArquivoInclinada));
  EscritorLinhas rgd(pasta.Caminho(kArquivoRadDiaria));

  // Extra surfaces: slope signed like the main surface's, whole degrees in the header.
  struct Extra {
    double inclinacao, azimute;
    std::unique_ptr<EscritorLinhas> arquivo;
  };
  std::vector<Extra> superficiesExtras;
  for (size_t j = 0; j < extras.inclinacao.size(); ++j) {
    Extra e;
    e.inclinacao = InclinacaoComSinal(extras.inclinacao[j] * kGrausParaRad, latitude);
    e.azimute = AzimuteComSinal(extras.azimute[j] * kGrausParaRad, latitude);
    e.arquivo = std::make_unique<EscritorLinhas>(pasta.Caminho(ArquivoSuperficieExtra(static_cast<int>(j + 1))));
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
  size_t r = 0;
  for (int ano = 1; ano <= anos; ++ano) {
    for (int mes = 1; mes <= 12; ++mes) {
      if (etapa.Cancelado()) return R::falha(kMensagemCancelada);
      for (int dia = 1; dia <= DiasNoMes(mes); ++dia) {
        const int16_t n = DiaDoAno(dia, mes);
        const float gama = static_cast<float>(AnguloDiario(n));
        const float delta = static_cast<float>(Declinacao(gama));
        const double e0 = FatorExcentricidade(gama);
        const float ws = AnguloPorDoSol(delta, latitude);
        for (int j = 0; j < 24; ++j, ++r) {
          const int k = KtHorario[r];
          const float tMeio = static_cast<float>(j) + 0.5f;
          const float w = static_cast<float>(AnguloHorario(tMeio));
          float glo = 0;
          if (k > 0) glo = static_cast<float>(k * static_cast<double>(ExtraterrestreHora(j, w, ws, delta, e0, latitude)) / 1000.0);
          AnexaSimples(rgh.linha(), glo);
          rgh.Termina();
          h.glo.push_back(static_cast<float>(ViaTextoSimples(glo)));

          lado.UltimaExtraterrestre = lado.UltimaDireta = lado.UltimaDifusa = 0;
          const float tiltRad = static_cast<float>(RadiacaoInclinadaHoraria(
              tMeio, glo, n, latitude, superficie.inclinacao, superficie.azimute, superficie.albedo, lado));
          float cosAng = static_cast<float>(CosIncidencia(delta, w, latitude, superficie.inclinacao, superficie.azimute));
          const double cosTz = CosZenital(delta, latitude, w);
          cosAng = glo != 0 ? std::fabs(cosAng) : 0.0f;

          std::string& linha = rgi.linha();
          AnexaSimples(linha, tiltRad);
          linha += ',';
          AnexaSimples(linha, cosAng);
          linha += ',';
          AnexaDuplo(linha, cosTz);
          AnexaComponentes(linha, lado);
          rgi.Termina();
          h.tiltRad.push_back(static_cast<float>(ViaTextoSimples(tiltRad)));
          h.cosAng.push_back(ViaTextoSimples(cosAng));
          h.cosTz.push_back(ViaTextoDuplo(cosTz));
          h.tiltDir.push_back(ArredondaInt16(lado.ComponentesInclinada[0]));
          h.tiltDif.push_back(ArredondaInt16(lado.ComponentesInclinada[1]));
          h.tiltAlb.push_back(ArredondaInt16(lado.ComponentesInclinada[2]));

          for (Extra& e : superficiesExtras) {
            const float tiltExtra = static_cast<float>(
                RadiacaoInclinadaHoraria(tMeio, glo, n, latitude, e.inclinacao, e.azimute, superficie.albedo, lado));
            double cosExtra = CosIncidencia(delta, w, latitude, e.inclinacao, e.azimute);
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
          AnexaSimples(lr, etrh);
          lr += ',';
          AnexaSimples(lr, dir);
          lr += ',';
          AnexaSimples(lr, dif);
          rgd.Termina();
          h.etrh.push_back(static_cast<float>(ViaTextoSimples(etrh)));
          h.dir.push_back(static_cast<float>(ViaTextoSimples(dir)));
          h.dif.push_back(static_cast<float>(ViaTextoSimples(dif)));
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
