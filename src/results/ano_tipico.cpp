/*
 * Builds a typical year from two or more measured years of one station. For each month it marks
 * which years pass the quality limits and scores each candidate by the Finkelstein–Schafer
 * statistic of the method's daily quantities against the pooled candidates. It then picks one
 * year, by rank sums and wind (ISO) or by a weighted sum (Sandia). The hourly series are copied
 * month by month from the chosen years, the hours around each change of year are blended, and the
 * diffuse is derived from the assembled global.
 */
#include "results/ano_tipico.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

#include "core/calendario.h"
#include "core/texto_decimal.h"
#include "generation/parametros_geracao.h"
#include "generation/separacao_medida.h"
#include "results/controle_qualidade.h"

namespace quorvant {

namespace {

// One quantity scored by FS. diario turns the 24 hours starting at a day's first hour into one
// daily value, and existe says whether a year carries the series.
struct Grandeza {
  const char* nome;
  double peso;  // Sandia weight (of 24); ISO ignores it
  // The day's value from its 24 hours (d: first hour of the day).
  std::function<double(const AnoMedido&, size_t)> diario;
  std::function<bool(const AnoMedido&)> existe;
};

double Media(const std::vector<double>& v, size_t d) {
  double s = 0;
  for (size_t h = 0; h < 24; ++h) s += v[d + h];
  return s / 24;
}
double Maximo(const std::vector<double>& v, size_t d) { return *std::max_element(v.begin() + d, v.begin() + d + 24); }
double Minimo(const std::vector<double>& v, size_t d) { return *std::min_element(v.begin() + d, v.begin() + d + 24); }

std::vector<Grandeza> Grandezas(MetodoAnoTipico metodo) {
  auto sempre = [](const AnoMedido&) { return true; };
  auto com = [](std::vector<double> AnoMedido::*s) { return [s](const AnoMedido& a) { return !(a.*s).empty(); }; };
  // The daily global is the sum of the 24 hourly values (the mean times 24).
  auto glo = [](const AnoMedido& a, size_t d) { return Media(a.glo, d) * 24; };
  if (metodo == MetodoAnoTipico::Iso15927)
    return {{"temperatura", 1, [](const AnoMedido& a, size_t d) { return Media(a.temperatura, d); }, sempre},
            {"global", 1, glo, sempre},
            {"umidade", 1, [](const AnoMedido& a, size_t d) { return Media(a.umidade, d); }, com(&AnoMedido::umidade)}};
  // When every series exists, the Sandia weights add up to 24: 1+1+2 for temperature, 1+1+2 for
  // dew point, 2+2 for wind and 12 for global.
  return {{"Tmáx", 1, [](const AnoMedido& a, size_t d) { return Maximo(a.temperatura, d); }, sempre},
          {"Tmín", 1, [](const AnoMedido& a, size_t d) { return Minimo(a.temperatura, d); }, sempre},
          {"Tméd", 2, [](const AnoMedido& a, size_t d) { return Media(a.temperatura, d); }, sempre},
          {"Orv.máx", 1, [](const AnoMedido& a, size_t d) { return Maximo(a.orvalho, d); }, com(&AnoMedido::orvalho)},
          {"Orv.mín", 1, [](const AnoMedido& a, size_t d) { return Minimo(a.orvalho, d); }, com(&AnoMedido::orvalho)},
          {"Orv.méd", 2, [](const AnoMedido& a, size_t d) { return Media(a.orvalho, d); }, com(&AnoMedido::orvalho)},
          {"Vento máx", 2, [](const AnoMedido& a, size_t d) { return Maximo(a.vento, d); }, com(&AnoMedido::vento)},
          {"Vento méd", 2, [](const AnoMedido& a, size_t d) { return Media(a.vento, d); }, com(&AnoMedido::vento)},
          {"global", 12, glo, sempre}};
}

// First hour of month m (1..12) in a 365-day year.
size_t InicioMes(int m) { return static_cast<size_t>(DiaDoAno(1, m) - 1) * 24; }

// FS of `ano` against `todos` (both sorted).
double Fs(const std::vector<double>& ano, const std::vector<double>& todos) {
  // fAno is the year's own empirical distribution at its i-th sorted value, and fTodos is the
  // share of pooled values not above that value. Example: year {1, 2} against pooled {1, 2, 3, 4}
  // gives |0.5 − 0.25| and |1 − 0.5|, so FS is 0.375.
  double s = 0;
  const double n = static_cast<double>(ano.size());
  for (size_t i = 0; i < ano.size(); ++i) {
    const double fAno = static_cast<double>(i + 1) / n;
    const double fTodos = static_cast<double>(std::upper_bound(todos.begin(), todos.end(), ano[i]) - todos.begin()) /
                          static_cast<double>(todos.size());
    s += std::fabs(fAno - fTodos);
  }
  return s / n;
}

std::string Decimal(double v, int casas) { return DecimalSemZeros(v, casas, ',', true); }

}  // namespace

Resultado<AnoTipico> MontaAnoTipico(const std::vector<AnoMedido>& anos, MetodoAnoTipico metodo) {
  using R = Resultado<AnoTipico>;
  // All checks run before anything is built, so a failure returns only its message.
  if (anos.size() < 2) return R::falha("Um ano típico precisa de pelo menos dois anos medidos da estação.");
  for (size_t i = 0; i < anos.size(); ++i) {
    if (anos[i].Horas() != kHorasPorAno || !anos[i].latitude || !anos[i].longitude || !anos[i].fuso)
      return R::falha("Cada arquivo deve ter um ano com a posição e o fuso da estação.");
    for (size_t j = 0; j < i; ++j)
      if (anos[i].anoCivil == anos[j].anoCivil)
        return R::falha("O ano " + std::to_string(anos[i].anoCivil) + " aparece em mais de um arquivo.");
  }
  auto grandezas = Grandezas(metodo);
  // A quantity stays only if every year has its series, so each candidate's fs and the month's
  // column names line up with this reduced list.
  std::erase_if(grandezas, [&](const Grandeza& g) {
    return !std::all_of(anos.begin(), anos.end(), [&](const AnoMedido& a) { return g.existe(a); });
  });
  const bool comVento = std::all_of(anos.begin(), anos.end(), [](const AnoMedido& a) { return !a.vento.empty(); });
  std::vector<RelatorioQualidade> qualidade;
  for (const auto& a : anos) qualidade.push_back(ControlaQualidade(a));
  // Years in calendar order.
  std::vector<size_t> ordem(anos.size());
  std::iota(ordem.begin(), ordem.end(), 0);
  // Candidate rows follow this calendar order, so row c of a month's list belongs to year ordem[c]
  // (indiceAno).
  std::sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) { return anos[a].anoCivil < anos[b].anoCivil; });

  AnoTipico t;
  t.metodo = metodo;
  std::array<size_t, 12> escolhido{};
  for (int m = 1; m <= 12; ++m) {
    EscolhaMes& e = t.meses[static_cast<size_t>(m - 1)];
    for (const auto& g : grandezas) e.grandezas.push_back(g.nome);
    const size_t inicio = InicioMes(m);
    const size_t dias = static_cast<size_t>(DiasNoMes(m));
    std::vector<size_t> candidatos;
    for (size_t k : ordem) {
      CandidatoMes c;
      c.ano = anos[k].anoCivil;
      const auto& q = qualidade[k].meses[static_cast<size_t>(m - 1)];
      const double preenchidas = static_cast<double>(q.interpoladas + q.perfil) / q.horas;
      const double sinalizadas = static_cast<double>(q.sinalizadas) / q.horas;
      // Only the first failing test is recorded as the reason: a high clear-sky envelope hides the
      // filled and flagged shares.
      if (q.envelopeAlto) c.motivo = "envelope de céu claro alto (kt " + Decimal(q.envelopeKt.value_or(0), 2) + ")";
      else if (preenchidas > kPartePreenchidaMaxima) c.motivo = Decimal(100 * preenchidas, 0) + " % das horas preenchidas";
      else if (sinalizadas > kParteSinalizadaMaxima) c.motivo = Decimal(100 * sinalizadas, 0) + " % das horas sinalizadas";
      c.candidato = c.motivo.empty();
      // Holds the row index taken before the push. Non-candidates therefore keep their row for the
      // report but are never scored.
      if (c.candidato) candidatos.push_back(e.candidatos.size());
      e.candidatos.push_back(std::move(c));
    }
    if (candidatos.empty())
      return R::falha(std::string("Nenhum ano tem ") + NomeDoMes(m) +
                      " que passe o controle de qualidade (envelope de céu claro, no máximo 10 % de horas preenchidas e "
                      "5 % sinalizadas): o ano típico não foi gravado.");
    // Daily values and FS.
    auto indiceAno = [&](size_t c) { return ordem[c]; };
    for (const auto& g : grandezas) {
      std::vector<std::vector<double>> porAno(e.candidatos.size());
      std::vector<double> todos;
      for (size_t c : candidatos) {
        const AnoMedido& a = anos[indiceAno(c)];
        for (size_t d = 0; d < dias; ++d) porAno[c].push_back(g.diario(a, inicio + d * 24));
        std::sort(porAno[c].begin(), porAno[c].end());
        todos.insert(todos.end(), porAno[c].begin(), porAno[c].end());
      }
      std::sort(todos.begin(), todos.end());
      for (size_t c : candidatos) e.candidatos[c].fs.push_back(Fs(porAno[c], todos));
    }
    size_t melhor = candidatos.front();
    if (metodo == MetodoAnoTipico::Iso15927) {
      for (size_t q = 0; q < grandezas.size(); ++q) {
        std::vector<size_t> porFs = candidatos;
        std::stable_sort(porFs.begin(), porFs.end(),
                         [&](size_t a, size_t b) { return e.candidatos[a].fs[q] < e.candidatos[b].fs[q]; });
        // Equal statistics share the mean of their ranks.
        for (size_t r = 0; r < porFs.size();) {
          size_t fim = r + 1;
          while (fim < porFs.size() && std::fabs(e.candidatos[porFs[fim]].fs[q] - e.candidatos[porFs[r]].fs[q]) < 1e-12) ++fim;
          const double posto = static_cast<double>(r + 1 + fim) / 2;
          for (size_t k = r; k < fim; ++k) e.candidatos[porFs[k]].estatistica += posto;
          r = fim;
        }
      }
      std::vector<size_t> porSoma = candidatos;
      // The sort is stable, so equal rank sums keep calendar order and the earlier year comes
      // first. With fewer than three candidates, all of them are kept.
      std::stable_sort(porSoma.begin(), porSoma.end(),
                       [&](size_t a, size_t b) { return e.candidatos[a].estatistica < e.candidatos[b].estatistica; });
      porSoma.resize(std::min<size_t>(3, porSoma.size()));
      melhor = porSoma.front();
      e.porque = "menor soma de postos do FS (" + Decimal(e.candidatos[melhor].estatistica, 1) + ")";
      // Wind decides only when every year has a wind series. The reference is the mean over all
      // candidates, not only the three kept. On equal distances min_element keeps the lower rank
      // sum.
      if (comVento) {
        auto ventoMedio = [&](size_t c) {
          double s = 0;
          for (size_t i = 0; i < dias * 24; ++i) s += anos[indiceAno(c)].vento[inicio + i];
          return s / static_cast<double>(dias * 24);
        };
        double geral = 0;
        for (size_t c : candidatos) geral += ventoMedio(c);
        geral /= static_cast<double>(candidatos.size());
        melhor = *std::min_element(porSoma.begin(), porSoma.end(), [&](size_t a, size_t b) {
          return std::fabs(ventoMedio(a) - geral) < std::fabs(ventoMedio(b) - geral);
        });
        e.porque = "entre os três de menor soma de postos do FS, o vento médio (" + Decimal(ventoMedio(melhor), 2) +
                   " m/s) mais próximo da média dos candidatos (" + Decimal(geral, 2) + " m/s)";
      }
    } else {
      double pesos = 0;
      // The weights are renormalised over the quantities that remain. For example, without dew
      // point and wind they sum to 16, so global weighs 12/16.
      for (const auto& g : grandezas) pesos += g.peso;
      for (size_t c : candidatos) {
        double s = 0;
        for (size_t q = 0; q < grandezas.size(); ++q) s += grandezas[q].peso / pesos * e.candidatos[c].fs[q];
        e.candidatos[c].estatistica = s;
      }
      // On equal sums min_element returns the first candidate, which is the earliest year.
      melhor = *std::min_element(candidatos.begin(), candidatos.end(), [&](size_t a, size_t b) {
        return e.candidatos[a].estatistica < e.candidatos[b].estatistica;
      });
      e.porque = "menor soma ponderada dos FS (" + Decimal(e.candidatos[melhor].estatistica, 4) + ")";
    }
    e.anoEscolhido = e.candidatos[melhor].ano;
    escolhido[static_cast<size_t>(m - 1)] = indiceAno(melhor);
  }

  // The year, month by month, then the joins.
  const AnoMedido& primeiro = anos[escolhido[0]];
  AnoMedido& a = t.ano;
  a.formato = primeiro.formato;
  a.nome = primeiro.nome;
  a.estado = primeiro.estado;
  a.codigo = primeiro.codigo;
  a.latitude = primeiro.latitude;
  a.longitude = primeiro.longitude;
  a.fuso = primeiro.fuso;
  using Serie = std::vector<double> AnoMedido::*;
  const Serie series[] = {&AnoMedido::glo,     &AnoMedido::temperatura, &AnoMedido::umidade,     &AnoMedido::orvalho,
                          &AnoMedido::vento,   &AnoMedido::direcaoVento, &AnoMedido::pressao};
  // A series is assembled only if every year has it in full; otherwise it stays empty in the
  // typical year.
  auto presente = [&](Serie s) {
    return std::all_of(anos.begin(), anos.end(), [&](const AnoMedido& x) { return (x.*s).size() == kHorasPorAno; });
  };
  // Maps hour i to its day of the year, then to the year chosen for that day's month.
  auto doMes = [&](size_t i) { return escolhido[static_cast<size_t>(MesEDiaDoAno(static_cast<int>(i / 24)).mes - 1)]; };
  for (Serie s : series) {
    if (!presente(s)) continue;
    (a.*s).resize(kHorasPorAno);
    for (size_t i = 0; i < kHorasPorAno; ++i) (a.*s)[i] = (anos[doMes(i)].*s)[i];
  }
  a.preenchida.assign(kHorasPorAno, 0);
  a.linha.resize(kHorasPorAno);
  for (size_t i = 0; i < kHorasPorAno; ++i) {
    const AnoMedido& fonte = anos[doMes(i)];
    if (!fonte.preenchida.empty()) a.preenchida[i] = fonte.preenchida[i];
    a.linha[i] = static_cast<int>(i) + 1;
  }
  for (int m = 1; m <= 12; ++m) {
    // (m + 10) % 12 is the previous month's index. For January it is 11 (December), so the year's
    // two ends are joined too.
    const size_t de = escolhido[static_cast<size_t>((m + 10) % 12)], para = escolhido[static_cast<size_t>(m - 1)];
    if (de == para) continue;
    const size_t b = InicioMes(m);
    for (Serie s : series) {
      if (s == &AnoMedido::glo || s == &AnoMedido::direcaoVento || !presente(s)) continue;
      for (int k = 0; k < kHorasJuncao; ++k) {
        // These are the kHorasJuncao hours centred on the month's first hour, from three before to
        // two after. The index wraps modulo 8760, so January's join reaches back into the last
        // hours of 31 December.
        const size_t i = (b + kHorasPorAno - kHorasJuncao / 2 + static_cast<size_t>(k)) % kHorasPorAno;
        // The weights run from 1/7 to 6/7 over the six hours, so no joined hour is wholly either
        // year.
        const double w = static_cast<double>(k + 1) / (kHorasJuncao + 1);
        (a.*s)[i] = (1 - w) * (anos[de].*s)[i] + w * (anos[para].*s)[i];
      }
    }
  }
  // The diffuse is derived afresh from the assembled global, using January's chosen year's
  // position and time zone.
  a.dif = DifusaDaGlobalMedida(a.glo, *a.latitude, *a.longitude, *a.fuso);
  return R::ok(std::move(t));
}

// FS values print in the order of e.grandezas, which matches each candidate's fs. Rank sums print
// with one decimal and weighted sums with four.
std::string TextoAnoTipico(const AnoTipico& t) {
  std::string s = "Ano típico de " + t.ano.nome + (t.ano.codigo.empty() ? "" : " (" + t.ano.codigo + ")") + " pelo método " +
                  (t.metodo == MetodoAnoTipico::Iso15927 ? "ISO 15927-4" : "Sandia/NREL (TMY)") +
                  ": estatística de Finkelstein-Schafer (FS) dos valores diários.\n\n";
  for (int m = 1; m <= 12; ++m) {
    const EscolhaMes& e = t.meses[static_cast<size_t>(m - 1)];
    s += std::string(NomeDoMes(m)) + ": " + std::to_string(e.anoEscolhido) + " - " + e.porque + "\n";
    for (const auto& c : e.candidatos) {
      s += "  " + std::to_string(c.ano) + ": ";
      if (!c.candidato) {
        s += "não é candidato (" + c.motivo + ")\n";
        continue;
      }
      for (size_t q = 0; q < c.fs.size(); ++q) s += "FS " + e.grandezas[q] + " " + Decimal(c.fs[q], 4) + "; ";
      s += (t.metodo == MetodoAnoTipico::Iso15927 ? "soma de postos " + Decimal(c.estatistica, 1)
                                                  : "soma ponderada " + Decimal(c.estatistica, 4)) +
           "\n";
    }
  }
  return s;
}

}  // namespace quorvant
