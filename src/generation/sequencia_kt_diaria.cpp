#include "generation/sequencia_kt_diaria.h"

#include <algorithm>
#include <cmath>

#include "core/conversao.h"
#include "generation/arquivos_geracao.h"
#include "generation/formato_numerico.h"
#include "generation/teto_ceu_claro.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace quorvant {

namespace {

int Arredonda(double x) { return static_cast<int>(ArredondaPar(x)); }

// Rescale passes of a month under a clear-sky ceiling.
constexpr int kPassesReescalaTeto = 12;

// Daily extraterrestrial irradiation with the day's declination and eccentricity
// factor rounded to single precision.
double H0DiaSimples(int16_t n, float latitude) {
  const double gama = AnguloDiario(n);
  const float delta = static_cast<float>(Declinacao(gama));
  const float e0 = static_cast<float>(FatorExcentricidade(gama));
  return IrradiacaoExtraterrestreDiaria(n, delta, e0, latitude);
}

}  // namespace

SorteioDia SorteiaKtDia(const MatrizInteira& matriz, int hoje, float ktMin, float w, FonteAleatoria& aleatorio,
                        int maximo) {
  const float r = aleatorio.Aleatorio() * 1000.0f;
  int total = 0;
  int s = 1;
  for (; s <= kNumEstados; ++s) {
    total += matriz[hoje][s];
    if (total > r) break;
  }
  if (s > kNumEstados) s = kNumEstados;
  const int inferior = Arredonda(ktMin + w * static_cast<float>(s - 1));
  const int superior = Arredonda(w + static_cast<float>(inferior));
  const int p = matriz[hoje][s];
  // An interval narrower than one thousandth has no slope: take its middle.
  const float a = superior != inferior ? static_cast<float>(p) / static_cast<float>(superior - inferior) : 0.0f;
  int k;
  if (a != 0.0f) {
    const float b = static_cast<float>(total) - a * static_cast<float>(superior);
    k = Arredonda((r - b) / a);
    if (k > maximo) k = maximo;
  } else {
    k = Arredonda((inferior + superior) / 2.0);
  }
  return {s, static_cast<int16_t>(k)};
}

int ClasseDoKt(float ktMilesimos, int classeAnterior) {
  for (int n = 1; n <= kNumClasses; ++n) {
    if (kLimitesClasse[n - 1] < ktMilesimos && ktMilesimos <= kLimitesClasse[n]) return n;
  }
  return classeAnterior;
}

Resultado<SequenciaDiaria> SequenciaKtDiaria(const MensaisSimples& radiacao, float latitude, int anos,
                                             const BibliotecaMarkov& biblioteca, FonteAleatoria& aleatorio,
                                             const EtapaProgresso& etapa, const std::array<float, 13>* teto,
                                             const std::array<float, 13>* piso) {
  SequenciaDiaria s;
  for (int m = 1; m <= 12; ++m) {
    const int16_t n = DiaTipicoMes(m);
    const double gama = AnguloDiario(n);
    const double h0 = IrradiacaoExtraterrestreDiaria(n, Declinacao(gama), FatorExcentricidade(gama), latitude);
    s.KtMedioMensal[m] = h0 > 0 ? static_cast<float>(radiacao[m - 1] * 1000.0 / h0) : 0.0f;
  }

  const int numCandidatos = kCandidatosPorAno * anos;
  // Candidates of the current month: [candidate 1..numCandidatos][day 1..31].
  std::vector<std::array<int16_t, 32>> candidatos(numCandidatos + 1);
  std::vector<int> somaCandidato(numCandidatos + 1);
  // Chosen block: [year 0..N-1][month 1..12][day 1..31].
  std::vector<std::array<std::array<int16_t, 32>, 13>> escolhida(anos);

  int classe = kNumClasses;
  int hoje = 0;  // no state yet
  for (int m = 1; m <= 12; ++m) {
    if (etapa.Cancelado()) return Resultado<SequenciaDiaria>::falha(kMensagemCancelada);
    const int dias = DiasNoMes(m);
    const float alvo = s.KtMedioMensal[m] * 1000.0f;
    classe = ClasseDoKt(alvo, classe);
    s.Classe[m] = classe;

    MatrizInteira matriz{};
    for (int i = 1; i <= kNumEstados; ++i)
      for (int j = 1; j <= kNumEstados; ++j)
        matriz[i][j] = static_cast<int16_t>(Arredonda(biblioteca.MatrizesMarkov[classe][i][j]));

    float ktMax = biblioteca.KtMaxMatriz[classe];
    float ktMin = biblioteca.KtMinMatriz[classe];
    int maximoSorteado = kKtDiarioMaximoSorteado;
    if (teto) {
      const float novoMax = std::max((*teto)[m], alvo * static_cast<float>(kFolgaTetoMedia));
      ktMin = ktMin * (novoMax / ktMax);
      ktMax = novoMax;
      maximoSorteado = static_cast<int>(std::floor(novoMax));
    }
    if (piso) ktMin = std::max(ktMin, std::min((*piso)[m], alvo * static_cast<float>(kFolgaPisoMedia)));
    s.KtMinMes[m] = ktMin;
    s.KtMaxMes[m] = ktMax;
    const float w = LarguraEstado(ktMax, ktMin);
    const float ktAnterior = ReferenciaMesAnterior(s.KtMedioMensal[m == 1 ? 12 : m - 1]);
    int estadoInicial = 0;
    float limite = ktMin;
    for (int e = 1; e <= kNumEstados; ++e) {
      const float inferior = limite;
      limite = limite + w;
      if (ktAnterior > inferior && ktAnterior <= limite) {
        estadoInicial = e;
        break;
      }
    }

    for (int j = 1; j <= numCandidatos; ++j) {
      if (estadoInicial != 0) hoje = estadoInicial;
      int soma = 0;
      for (int d = 1; d <= dias; ++d) {
        const SorteioDia sorteio = SorteiaKtDia(matriz, hoje, ktMin, w, aleatorio, maximoSorteado);
        candidatos[j][d] = sorteio.kt;
        soma += sorteio.kt;
        hoje = sorteio.estado;
      }
      somaCandidato[j] = soma;
    }

    // The block of N consecutive candidates whose mean is nearest the target; blocks
    // start at candidates 1..99·N, the first of equal deviations wins.
    double melhor = 100000.0;
    int inicioMelhor = 1;
    long long somaBloco = 0;
    for (int y = 0; y < anos; ++y) somaBloco += somaCandidato[1 + y];
    for (int j = 1; j <= (kCandidatosPorAno - 1) * anos; ++j) {
      if (j > 1) somaBloco += somaCandidato[j + anos - 1] - somaCandidato[j - 1];
      const double media = static_cast<double>(somaBloco) / (static_cast<double>(anos) * dias);
      const double desvio = std::fabs(static_cast<double>(alvo) - media);
      if (desvio < melhor) {
        melhor = desvio;
        inicioMelhor = j;
      }
    }
    for (int y = 0; y < anos; ++y) escolhida[y][m] = candidatos[inicioMelhor + y];
    s.MenorDesvio[m] = static_cast<float>(melhor);

    // Rescale so that the month's mean daily irradiation equals the site's value; with a
    // ceiling, again after clamping while the clamps take the mean off by more than 0.2 %.
    const int passes = teto ? kPassesReescalaTeto : 1;
    for (int passe = 0; passe < passes; ++passe) {
      double hg = 0;
      for (int d = 1; d <= dias; ++d) {
        const double h0d = static_cast<double>(ArredondaPar(H0DiaSimples(DiaDoAno(d, m), latitude)));
        for (int y = 0; y < anos; ++y) hg += (h0d / 10.0) * escolhida[y][m][d] / 100.0 / 1000.0;
      }
      const double hm = hg / (static_cast<double>(dias) * anos);
      const double e = (hm - radiacao[m - 1]) / radiacao[m - 1];
      if (passe > 0 && std::fabs(e) < 0.002) break;
      for (int y = 0; y < anos; ++y) {
        for (int d = 1; d <= dias; ++d) {
          int k = escolhida[y][m][d];
          if (hm > 0) k = Arredonda(k / (1.0 + e));  // an all-zero block cannot be scaled
          if (k > ktMax) k = Arredonda(ktMax);
          if (k < ktMin) k = Arredonda(ktMin);
          escolhida[y][m][d] = static_cast<int16_t>(k);
        }
      }
    }
    etapa.Informa(m / 12.0);
  }

  s.KtDiario.reserve(static_cast<size_t>(kDiasPorAno) * anos);
  for (int y = 0; y < anos; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= DiasNoMes(m); ++d) s.KtDiario.push_back(escolhida[y][m][d]);
  return Resultado<SequenciaDiaria>::ok(std::move(s));
}

Status EscreveSequenciaKtDiaria(const PastaPrograma& pasta, const SequenciaDiaria& sequencia) {
  EscritorLinhas mindif(pasta.Caminho(kArquivoMinDif), Durabilidade::Intermediario);
  for (int m = 1; m <= 12; ++m) {
    AnexaInteiro(mindif.linha(), m);
    mindif.linha() += ',';
    AnexaSimples(mindif.linha(), sequencia.MenorDesvio[m]);
    mindif.Termina();
  }
  if (auto st = mindif.Confirma(); !st) return st;

  EscritorLinhas ktd(pasta.Caminho(kArquivoKtDiario), Durabilidade::Intermediario);
  for (int16_t k : sequencia.KtDiario) {
    AnexaInteiro(ktd.linha(), k);
    ktd.Termina();
  }
  return ktd.Confirma();
}

std::vector<int16_t> RadiacaoDiaria(const std::vector<int16_t>& KtDiario, float latitude) {
  std::vector<int16_t> h(KtDiario.size());
  for (size_t i = 0; i < KtDiario.size(); ++i) {
    const float h0 = static_cast<float>(H0DiaSimples(static_cast<int16_t>(i + 1), latitude));
    h[i] = ArredondaInt16(KtDiario[i] / 10.0 * h0 / 100.0);
  }
  return h;
}

Status EscreveRadiacaoDiaria(const PastaPrograma& pasta, const std::vector<int16_t>& HDiaria) {
  EscritorLinhas rgd(pasta.Caminho(kArquivoRadDiaria), Durabilidade::Intermediario);
  for (int16_t h : HDiaria) {
    AnexaInteiro(rgd.linha(), h);
    rgd.Termina();
  }
  return rgd.Confirma();
}

}  // namespace quorvant
