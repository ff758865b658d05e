/*
 * Runs the whole generation chain from a request: refusal checks, folder preparation and lock,
 * Markov matrices, seed, daily clearness, daily radiation, hourly clearness, hourly components,
 * then the climate-year file and its model and normals records. Each step gets its slice of the
 * progress bar from the kFim constants, writes its result to the program folder and hands it on in
 * memory to the next step. One GeradorAleatorio is shared by the daily, hourly and temperature
 * steps, so for a given seed the order of those calls fixes every draw. The first failing step
 * ends the run with its result.
 */
#include "generation/gerador.h"

#include "core/estado_vetorial.h"
#include "core/trava_pasta.h"
#include "core/unidades.h"
#include "generation/aleatorio.h"
#include "generation/formato_numerico.h"
#include "generation/arquivos_geracao.h"
#include "generation/componentes_horarias.h"
#include "generation/correcao_altitude.h"
#include "generation/formato_numerico.h"
#include "generation/gera_ano_climatico.h"
#include "generation/matrizes_markov.h"
#include "generation/normais_ano.h"
#include "generation/parametros_geracao.h"
#include "generation/sequencia_kt_diaria.h"
#include "generation/sequencia_kt_horaria.h"
#include "generation/teto_ceu_claro.h"
#include "generation/variabilidade_interanual.h"
#include "solar/inclinada_mensal.h"

namespace quorvant {

namespace {

// Shares of the whole run taken by each step (measured on a one-year run).
constexpr double kFimDiaria = 0.05;
// Progress slices: daily 0 to 0.05, daily radiation 0.05 to 0.15, hourly 0.15 to 0.25, components
// 0.25 to 0.85, and the file 0.85 to 1.
constexpr double kFimRadiacaoDiaria = 0.15;
constexpr double kFimHoraria = 0.25;
constexpr double kFimComponentes = 0.85;
// Mixed into the run's seed to seed the diffuse split's draws.
constexpr uint64_t kMisturaSementeDifusa = 0x9E3779B97F4A7C15ull;


// A failed step: cancelled when the caller asked for it, else a file error.
ResultadoGeracao FalhaEtapa(const EtapaProgresso& etapa, const std::string& mensagem) {
  // A step failing because of a cancel request is reported as a cancellation, not as the step's
  // own error.
  if (etapa.Cancelado()) return Desfecho(SituacaoGeracao::Cancelada, kMensagemCancelada);
  return Desfecho(SituacaoGeracao::Erro, mensagem);
}

std::array<double, 12> UmidadesDoLocal(const tRad& local) {
  std::array<double, 12> urel{};
  // Months 1..12 go to indices 0..11.
  for (int m = 1; m <= 12; ++m) urel[m - 1] = local.URel(m);
  return urel;
}

}  // namespace

std::string MensagemNumeroAnos() {
  return "O número de anos deve estar entre " + std::to_string(kMinAnos) + " e " + std::to_string(kMaxAnos) + ".";
}

CabecalhoAno CabecalhoDoPedido(const PedidoGeracao& pedido, int anos, uint64_t semente) {
  CabecalhoAno c;
  // An empty request name falls back to the site's name.
  c.nome = pedido.nome.empty() ? pedido.local.nome : pedido.nome;
  // The position with two decimals, as the header writes it.
  c.latitudeGraus = LeNumeroInicial(TextoDuasCasas(static_cast<float>(pedido.local.latitude / 100.0)));
  c.longitudeGraus = LeNumeroInicial(TextoDuasCasas(pedido.local.longitude / 100.0));
  // The altitude is copied only when the normals say it is present.
  if (NormaisMensais::Tem(pedido.local.normais.altitudeM)) c.altitudeM = pedido.local.normais.altitudeM;
  c.superficie.inclinacaoGraus = pedido.superficie.inclinacaoGraus;
  c.superficie.azimuteGraus = pedido.superficie.azimuteGraus;
  c.superficie.albedo = pedido.albedo;
  c.anos = anos;
  c.origem.tipo = OrigemAno::Tipo::Gerado;
  c.origem.modelos = pedido.modelos;
  c.origem.semente = semente;
  c.normais = pedido.local.normais;
  return c;
}

VariaveisConfirma CalculaVariaveis(const PedidoGeracao& pedido) {
  VariaveisConfirma v;
  const float inclinacao = static_cast<float>(pedido.superficie.inclinacaoGraus);
  // The tilt is signed from the latitude, so the chain sees the hemisphere in the tilt's sign.
  v.InclinacaoSuperficie = InclinacaoComSinal(inclinacao * kGrausParaRad, pedido.local.latitude);
  v.AzimuteSuperficie = static_cast<float>(pedido.superficie.azimuteGraus) * kGrausParaRad;
  v.AlbedoSolo = pedido.albedo;
  v.NumAnos = static_cast<int16_t>(pedido.anos);
  v.LatitudeLocal = static_cast<float>(pedido.local.latitude / 100.0);
  v.LongitudeLocal = pedido.local.longitude;
  return v;
}

std::optional<ResultadoGeracao> RecusaPedido(const PedidoGeracao& pedido) {
  for (int m = 1; m <= 12; ++m) {
    // The negated test also refuses a NaN month, not only zero or negative ones.
    if (!(pedido.local.Rad(m) > 0)) return Desfecho(SituacaoGeracao::Recusada, kMensagemSemRadiacao);
  }
  if (!AnosValidos(pedido.anos)) return Desfecho(SituacaoGeracao::Recusada, MensagemNumeroAnos());
  return std::nullopt;
}

ResultadoGeracao ExecutaGeracao(const PedidoGeracao& pedido, const ControleGeracao& controle) {
  LimpaEstadoVetorial();
  if (auto recusa = RecusaPedido(pedido)) return *recusa;
  const VariaveisConfirma v = CalculaVariaveis(pedido);
  const int anos = v.NumAnos;
  const float phi = static_cast<float>(v.LatitudeLocal * kGrausParaRad);
  const PastaPrograma& pasta = pedido.pasta;

  // The altitude option brings estimated temperatures to the site's own altitude.
  const tRad local = pedido.modelos.correcaoAltitude ? ComAltitudeCorrigida(pedido.local) : pedido.local;
  MensaisSimples rad{}, tmed{}, tmin{}, tmax{};
  for (int m = 1; m <= 12; ++m) {
    rad[m - 1] = local.Rad(m);
    tmed[m - 1] = local.TMed(m);
    tmin[m - 1] = local.TMin(m);
    tmax[m - 1] = local.TMax(m);
  }

  if (auto st = PreparaPastas(pasta); !st) return Desfecho(SituacaoGeracao::Erro, st.erro());
  // Two runs into one folder would mix their intermediate files.
  const auto trava = TravaPasta::Tenta(pasta);
  if (!trava) return Desfecho(SituacaoGeracao::Erro, trava.erro());
  auto biblioteca = LeMatrizesMarkov(pasta.Caminho(kArquivoMatrizesMarkov));
  if (!biblioteca) return Desfecho(SituacaoGeracao::Erro, biblioteca.erro());

  GeradorAleatorio aleatorio;
  // The returned seed is the one actually used, fixed or from the clock, and goes into the header
  // and the result.
  const uint64_t semente = aleatorio.IniciaAleatorio(pedido.semente);

  const EtapaProgresso etapaDiaria(&controle, 0.0, kFimDiaria);
  if (etapaDiaria.Cancelado()) return Desfecho(SituacaoGeracao::Cancelada, kMensagemCancelada);
  // The daily model option: the site's clear sky bounds the daily and hourly indices.
  // The climate model adds a floor, and its hourly bounds depend on the day.
  std::optional<CeuClaroLocal> ceuClaro;
  // Thirteen entries each; the daily step receives them only when a clear-sky or climate model is
  // chosen, and nullptr otherwise.
  std::array<float, 13> teto{}, piso{};
  const bool clima = pedido.modelos.diario == ModeloDiario::Clima;
  if (pedido.modelos.diario == ModeloDiario::CeuClaro || clima) {
    const std::array<double, 12> urel = UmidadesDoLocal(pedido.local);
    ceuClaro = CeuClaroDoLocal(pedido.local.normais.altitudeM, tmed, urel);
    if (clima) {
      const LimitesKtClima limites = LimitesKtDiarioClima(*ceuClaro, phi, rad, tmed, urel);
      teto = limites.teto;
      piso = limites.piso;
    } else {
      teto = TetoKtDiario(*ceuClaro, phi);
    }
  }
  auto diaria = SequenciaKtDiaria(rad, phi, anos, *biblioteca, aleatorio, etapaDiaria, ceuClaro ? &teto : nullptr,
                                  clima ? &piso : nullptr);
  if (!diaria) return FalhaEtapa(etapaDiaria, diaria.erro());
  AnomaliasAnuais anomalias;
  if (pedido.modelos.interanual) {
    // Anomalies are drawn from the seed, not from the shared generator, and the shift is applied
    // before the sequence is written, so the file and every later step see the shifted values.
    anomalias = SorteiaAnomaliasAnuais(anos, semente);
    AplicaAnomaliasKt(diaria->KtDiario, anos, anomalias, diaria->KtMinMes, diaria->KtMaxMes);
  }
  if (auto st = EscreveSequenciaKtDiaria(pasta, *diaria); !st) return Desfecho(SituacaoGeracao::Erro, st.erro());

  const EtapaProgresso etapaRadiacao(&controle, kFimDiaria, kFimRadiacaoDiaria);
  if (etapaRadiacao.Cancelado()) return Desfecho(SituacaoGeracao::Cancelada, kMensagemCancelada);
  // Daily radiation is computed from the shifted sequence, so it agrees with the written daily
  // file.
  const std::vector<int16_t> hDiaria = RadiacaoDiaria(diaria->KtDiario, phi);
  if (auto st = EscreveRadiacaoDiaria(pasta, hDiaria); !st) return Desfecho(SituacaoGeracao::Erro, st.erro());
  // This step reports no progress of its own, so its slice is marked done here.
  etapaRadiacao.Informa(1.0);

  const EtapaProgresso etapaHoraria(&controle, kFimRadiacaoDiaria, kFimHoraria);
  auto horaria = SequenciaKtHoraria(diaria->KtDiario, hDiaria, phi, aleatorio, etapaHoraria, pedido.modelos.horario);
  if (!horaria) return FalhaEtapa(etapaHoraria, horaria.erro());
  // The climate model uses day-dependent hourly bounds; the clear-sky model only a ceiling; the
  // default chain neither.
  if (clima) LimitaKtHorarioClima(*horaria, phi, *ceuClaro);
  else if (ceuClaro) LimitaKtHorario(*horaria, phi, *ceuClaro);
  if (auto st = EscreveSequenciaKtHoraria(pasta, *horaria); !st) return Desfecho(SituacaoGeracao::Erro, st.erro());

  const EtapaProgresso etapaComponentes(&controle, kFimHoraria, kFimComponentes);
  const SuperficieColetora superficie{v.InclinacaoSuperficie, AzimuteComSinal(v.AzimuteSuperficie, v.LatitudeLocal),
                                      v.AlbedoSolo};
  // The split's own stream, derived from the run's seed: a year with the BRL split keeps
  // the default chain's global irradiance and temperatures for the same seed.
  auto horas = ComponentesHorarias(*horaria, phi, anos, superficie, pedido.extras, pasta, etapaComponentes,
                                   pedido.modelos.difuso, semente ^ kMisturaSementeDifusa);
  if (!horas) return FalhaEtapa(etapaComponentes, horas.erro());

  const EtapaProgresso etapaArquivo(&controle, kFimComponentes, 1.0);
  const CabecalhoAno cabecalho = CabecalhoDoPedido(pedido, anos, semente);
  // Temperatures come from the altitude-corrected months and the humidity from the uncorrected
  // record.
  ResultadoGeracao r = GeraAnoClimatico(*horas, tmed, tmin, tmax, v.LatitudeLocal, cabecalho,
                                        pasta.Caminho(kArquivoClimaRelativo), aleatorio, etapaArquivo,
                                        pedido.modelos.temperatura, anomalias.temperatura, UmidadesDoLocal(pedido.local));
  // The seed is set before the failure check, so a failed run still reports the seed it used.
  r.semente = semente;
  if (!r.ok()) return r;
  // The models record is written first; the normals record is tried only when the first succeeded.
  if (auto st = GravaRegistroModelos(r.arquivo, {pedido.modelos, pedido.semente}); !st) {
    // The year is there but its record is not: the file alone must not claim the default
    // chain, so it is reported as an error.
    r.situacao = SituacaoGeracao::Erro;
    r.mensagem = "O ano climático foi gravado, mas não o registro dos seus modelos: " + st.erro();
  } else if (auto st2 = GravaNormaisAno(r.arquivo, NormaisDoLocal(local)); !st2) {
    r.situacao = SituacaoGeracao::Erro;
    r.mensagem = "O ano climático foi gravado, mas não o registro das suas normais: " + st2.erro();
  }
  return r;
}

}  // namespace quorvant
