/*
 * Turns a QualidadeAno and the site's monthly inputs into a TabelaQualidade, and renders that
 * table as aligned text, long-form CSV or JSON. MontaTabelaQualidade builds eight sections in a
 * fixed order, each through its own builder that sets the section key, captions, column decimals
 * and rows. AcrescentaReferencias then walks the finished sections and writes each row's verdict
 * against a tolerance band, choosing the check by section key, row key or row position. The three
 * renderers only read the table. Builders and AcrescentaReferencias share these keys and
 * positions, so renaming or reordering rows in one needs the other changed too.
 */
#include "results/tabela_qualidade.h"

#include <algorithm>
#include <cmath>

#include "core/texto_decimal.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace quorvant {

namespace {

const char* const kMesesCurtos[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                      "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// An absent input array gives an absent cell, shown as "-". m must be 0 to 11.
std::optional<double> Entrada(const std::optional<std::array<double, 12>>& v, int m) {
  if (!v) return std::nullopt;
  return (*v)[m];
}

LinhaQualidade Linha(std::string chave, std::string rotulo, std::vector<std::optional<double>> valores,
                     std::optional<int> casas = std::nullopt) {
  // The reference starts empty. AcrescentaReferencias fills it afterwards.
  return {std::move(chave), std::move(rotulo), std::move(valores), casas, {}};
}

// Eleven columns, each generated figure followed by its input. Rows are the months in order with
// keys "1" to "12", and AcrescentaReferencias relies on that position.
SecaoQualidade Mensal(const QualidadeAno& q, const EntradasMensais& e) {
  SecaoQualidade s;
  s.chave = "mensal";
  s.titulo = "Médias mensais geradas e de entrada";
  s.tituloRotulos = "Mês";
  s.colunas = {{"glo", "GLO (kWh/m² dia)", 3},
               {"glo_entrada", "GLO ent. (kWh/m² dia)", 3},
               {"tmed", "Tméd (°C)", 2},
               {"tmed_entrada", "Tméd ent. (°C)", 2},
               {"tmax", "Tmáx (°C)", 2},
               {"tmax_entrada", "Tmáx ent. (°C)", 2},
               {"tmin", "Tmín (°C)", 2},
               {"tmin_entrada", "Tmín ent. (°C)", 2},
               {"amplitude", "Ampl. (°C)", 2},
               {"amplitude_entrada", "Ampl. ent. (°C)", 2},
               {"desvio_diario", "Desvio diário (°C)", 2}};
  for (int m = 0; m < 12; ++m) {
    const MesQualidade& mq = q.meses[m];
    std::optional<double> amplitudeEntrada;
    // Needs both arrays. For example, Tmax 30.0 and Tmin 20.0 give an input amplitude of 10.0.
    if (e.tmax && e.tmin) amplitudeEntrada = (*e.tmax)[m] - (*e.tmin)[m];
    s.linhas.push_back(Linha(std::to_string(m + 1), kMesesCurtos[m],
                             {mq.glo, Entrada(e.radiacao, m), mq.tmed, Entrada(e.tmed, m), mq.tmax, Entrada(e.tmax, m),
                              mq.tmin, Entrada(e.tmin, m), mq.amplitude, amplitudeEntrada, mq.desvioDiario}));
  }
  return s;
}

SecaoQualidade DistribuicaoKt(const QualidadeAno& q) {
  SecaoQualidade s;
  s.chave = "kt_diario";
  s.titulo = "Distribuição do índice de claridade diário";
  s.tituloRotulos = "Kt diário (adimensional)";
  s.colunas = {{"dias", "Dias (contagem)", 0}, {"fracao", "Fração (% dos dias)", 1}};
  // The total over all classes is the denominator of every percentage in this section.
  long total = 0;
  for (long n : q.histogramaKt) total += n;
  for (int c = 0; c < kClassesKtDiario; ++c) {
    // Class c covers [c·w, (c+1)·w] for a width w. With w = 0.1, class 3 is labelled "0.30-0.40".
    const double a = c * kLarguraClasseKt, b = (c + 1) * kLarguraClasseKt;
    const std::string faixa = TextoFixo(a, 2) + "-" + TextoFixo(b, 2);
    // The zero guard avoids dividing by zero days. For example, 30 of 365 days gives 8.2 %.
    s.linhas.push_back(Linha(faixa, faixa,
                             {static_cast<double>(q.histogramaKt[c]),
                              total > 0 ? 100.0 * q.histogramaKt[c] / total : 0.0}));
  }
  // The mean and the deviation are fractions: three decimals.
  s.linhas.push_back(Linha("media", "Média", {std::nullopt, q.ktMedio}, 3));
  s.linhas.push_back(Linha("desvio", "Desvio padrão", {std::nullopt, q.ktDesvio}, 3));
  s.linhas.push_back(Linha("p99", "Percentil 99", {std::nullopt, q.ktP99}, 3));
  // Uses the same day total as the histogram. With no days, the share shows 0.
  s.linhas.push_back(Linha("acima_0.70", "Acima de 0,70",
                           {static_cast<double>(q.diasAcima07), total > 0 ? 100.0 * q.diasAcima07 / total : 0.0}));
  return s;
}

// One column, three decimals. AcrescentaReferencias checks the first three row keys.
// residuo_horario_desvio gets no reference.
SecaoQualidade Persistencia(const QualidadeAno& q) {
  SecaoQualidade s;
  s.chave = "persistencia";
  s.titulo = "Persistência e dispersão";
  s.tituloRotulos = "Grandeza";
  s.colunas = {{"valor", "Valor (adimensional)", 3}};
  s.linhas = {
      Linha("kt_diario", "Lag-1 do Kt diário (desvio da média de 31 dias)", {q.autocorrelacaoKtDiario}),
      Linha("temp_diaria", "Lag-1 da temperatura média diária (desvio da média de 31 dias)",
            {q.autocorrelacaoTempDiaria}),
      Linha("residuo_horario", "Lag-1 do kt horário menos o Kt do dia", {q.autocorrelacaoResiduoHorario}),
      Linha("residuo_horario_desvio", "Desvio padrão do kt horário menos o Kt do dia", {q.desvioResiduoHorario})};
  return s;
}

// One row per band, in the order of q.difusaPorFaixa. The row index doubles as the band index in
// AcrescentaReferencias.
SecaoQualidade Difusa(const QualidadeAno& q) {
  SecaoQualidade s;
  s.chave = "difusa";
  s.titulo = "Fração difusa média por faixa de kt horário";
  s.tituloRotulos = "kt horário (adimensional)";
  s.colunas = {{"horas", "Horas (contagem)", 0}, {"fracao_difusa", "DIF/GLO (fração)", 3}};
  for (const FaixaDifusa& f : q.difusaPorFaixa) {
    // A band whose top is 1 or more is shown open-ended, for example "0.90-...".
    const std::string faixa = TextoFixo(f.ktMin, 2) + "-" + (f.ktMax >= 1.0 ? std::string("...") : TextoFixo(f.ktMax, 2));
    s.linhas.push_back(Linha(faixa, faixa, {static_cast<double>(f.horas), f.fracaoMedia}));
  }
  return s;
}

// "8 °C", "2,5 °C": a threshold as the table's captions write it.
std::string Graus(double limite) { return DecimalSemZeros(limite, 1, ',', true) + " °C"; }

std::string Instante(const InstanteAno& i) {
  // Pads day and month to two digits but not the hour. Year 1, 5 March, 14 h reads "ano 1, 05/03
  // 14 h".
  auto dois = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return "ano " + std::to_string(i.ano) + ", " + dois(i.dia) + "/" + dois(i.mes) + " " + std::to_string(i.hora) + " h";
}

SecaoQualidade Temperatura(const QualidadeAno& q, const EntradasMensais& e) {
  SecaoQualidade s;
  s.chave = "temperatura";
  s.titulo = "Curso horário da temperatura";
  s.tituloRotulos = "Grandeza";
  s.colunas = {{"valor", "Valor (unidade na linha)", 2}};
  std::optional<double> amplitudeEntrada;
  if (e.tmax && e.tmin) {
    double soma = 0;
    // Each month's input amplitude is weighted by its days, then divided by kDiasPorAno. A
    // constant 10 °C amplitude gives 10. AcrescentaReferencias repeats this sum, so both places
    // must stay in step.
    for (int m = 0; m < 12; ++m) soma += ((*e.tmax)[m] - (*e.tmin)[m]) * DiasNoMes(m + 1);
    amplitudeEntrada = soma / kDiasPorAno;
  }
  // Guarded so that a table with no days shows 0 % instead of dividing by zero.
  const double pctOscilacao = q.dias > 0 ? 100.0 * q.diasComOscilacao / q.dias : 0.0;
  // The two count rows carry 0 decimals, overriding the column's 2.
  s.linhas = {
      Linha("maior_passo", "Maior passo horário (°C; " + Instante(q.instanteMaiorPasso) + ")", {q.maiorPasso}),
      Linha("passos_grandes", "Passos horários acima de " + Graus(kPassoTemperaturaGrande) + " (passos)",
            {static_cast<double>(q.passosGrandes)}, 0),
      Linha("dias_oscilacao", "Dias com duas oscilações opostas seguidas acima de " + Graus(kOscilacaoTemperatura) + " (dias)",
            {static_cast<double>(q.diasComOscilacao)}, 0),
      Linha("dias_oscilacao_pct", "Os mesmos dias, % dos dias (%)", {pctOscilacao}),
      Linha("maior_passo_meia_noite", "Maior passo à meia-noite (°C)", {q.maiorPassoMeiaNoite}),
      Linha("amplitude_media", "Amplitude diária média (°C)", {q.amplitudeMedia}),
      Linha("amplitude_entrada", "Tmáx - Tmín de entrada, média do ano (°C)", {amplitudeEntrada}),
  };
  return s;
}

SecaoQualidade RadiacaoHoraria(const QualidadeAno& q) {
  SecaoQualidade s;
  s.chave = "radiacao_horaria";
  s.titulo = "Radiação horária";
  s.tituloRotulos = "Grandeza";
  s.colunas = {{"valor", "Valor (W/m²)", 0}};
  // A single row, shown without decimals.
  s.linhas = {Linha("glo_maxima", "Maior GLO horária", {q.maiorGlo})};
  return s;
}

SecaoQualidade Limites(const QualidadeAno& q) {
  SecaoQualidade s;
  s.chave = "limites";
  s.titulo = "Horas fora dos limites físicos";
  s.tituloRotulos = "Limite";
  s.colunas = {{"horas", "Horas (contagem)", 0}};
  std::optional<double> foraLimites;
  // tempForaLimites is absent when its inputs are lacking. The cell then shows "-", and the
  // reference says why.
  if (q.tempForaLimites) foraLimites = static_cast<double>(*q.tempForaLimites);
  s.linhas = {Linha("glo_etrh", "GLO > ETRH", {static_cast<double>(q.gloAcimaEtrh)}),
              Linha("kt_1", "kt > 1 (ETRH > 0)", {static_cast<double>(q.ktAcimaDeUm)}),
              Linha("dif_glo", "DIF > GLO", {static_cast<double>(q.difAcimaGlo)}),
              Linha("dir_dif_glo", "DIR + DIF diferente de GLO", {static_cast<double>(q.somaComponentes)}),
              Linha("temp_limites", "T fora dos limites do dia (pede Tmáx, Tmín e latitude)", {foraLimites}),
              Linha("inclinada_sol", "TiltDIR > I0n ou TiltRad > GLO + I0n (irradiância normal extraterrestre)",
                    {static_cast<double>(q.inclinadaAcimaDoSol)})};
  return s;
}

// Bands of the measured typical years of the validation data (Miami, TMY2; Greensboro,
// TMY3): lag-1 of the daily clearness 0.273-0.293, of the daily mean temperature
// 0.612-0.663, of the hourly residual 0.512-0.517; largest hourly temperature step
// 6.7-11.1 °C. The bands the models are held to: hourly residual 0.35-0.55, daily
// mean temperature at least 0.55.
constexpr double kKtDiarioMedidoMin = 0.27, kKtDiarioMedidoMax = 0.30;
constexpr double kTempDiariaMin = 0.55;
constexpr double kResiduoMin = 0.35, kResiduoMax = 0.55;
constexpr double kMaiorPassoMedido = 11.1;
// Monthly means against the site's inputs.
constexpr double kToleranciaGlo = 0.03;        // fraction of the input
constexpr double kToleranciaTmed = 0.5;        // °C
constexpr double kToleranciaAmplitude = 0.10;  // fraction of the input
// Diffuse fraction of a band against the correlation of Erbs, Klein and Duffie (1982).
constexpr double kToleranciaDifusa = 0.10;

// Decimal comma for the reference texts: 4.0 becomes "4,0".
std::string Virgula(double v, int casas) {
  std::string t = TextoFixo(v, casas);
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

// Inclusive bounds. With 0.35 to 0.55, a value of 0.56 gives "acima: ...". A non-finite value
// gives an empty reference, which the text form treats as none.
std::string NaFaixa(double v, double minimo, double maximo, const std::string& faixa) {
  if (!std::isfinite(v)) return "";
  if (v < minimo) return "abaixo: " + faixa;
  if (v > maximo) return "acima: " + faixa;
  return "dentro: " + faixa;
}

std::optional<double> Valor(const LinhaQualidade& l, size_t coluna) {
  // Absent for a missing column, an absent value or a non-finite one.
  if (coluna >= l.valores.size() || !l.valores[coluna] || !std::isfinite(*l.valores[coluna])) return std::nullopt;
  return l.valores[coluna];
}

std::string ReferenciaMes(const MesQualidade& mq, const EntradasMensais& e, int m) {
  // Only Tmax without Tmin counts as no inputs, since the amplitude needs both.
  if (!e.radiacao && !e.tmed && !(e.tmax && e.tmin)) return "sem as médias do local";
  std::vector<std::string> fora;
  // Skipped when the input is zero or negative, so there is no division by zero.
  if (e.radiacao && (*e.radiacao)[m] > 0) {
    // Relative deviation. Generated 5.2 against input 5.0 gives 0.04 > 0.03, so "GLO 4,0 %".
    // Generated 5.15 gives exactly 0.03 and stays inside.
    const double desvio = (mq.glo - (*e.radiacao)[m]) / (*e.radiacao)[m];
    if (std::fabs(desvio) > kToleranciaGlo) fora.push_back("GLO " + Virgula(100 * desvio, 1) + " %");
  }
  if (e.tmed) {
    const double desvio = mq.tmed - (*e.tmed)[m];
    if (std::fabs(desvio) > kToleranciaTmed) fora.push_back("Tméd " + Virgula(desvio, 2) + " °C");
  }
  if (e.tmax && e.tmin) {
    const double entrada = (*e.tmax)[m] - (*e.tmin)[m];
    if (entrada > 0 && std::fabs(mq.amplitude - entrada) / entrada > kToleranciaAmplitude)
      fora.push_back("Ampl. " + Virgula(100 * (mq.amplitude - entrada) / entrada, 0) + " %");
  }
  // This caption spells out kToleranciaGlo, kToleranciaTmed and kToleranciaAmplitude, so it must
  // change with them.
  const std::string faixa = "GLO ±3 %, Tméd ±0,5 °C, Ampl. ±10 % da entrada";
  if (fora.empty()) return "dentro: " + faixa;
  std::string texto = "fora: ";
  // Deviations beyond tolerance are joined with ", " in the order GLO, Tméd, amplitude.
  for (size_t i = 0; i < fora.size(); ++i) texto += (i ? ", " : "") + fora[i];
  return texto + " (" + faixa + ")";
}

// The reference of each row.
void AcrescentaReferencias(TabelaQualidade& t, const QualidadeAno& q, const EntradasMensais& e) {
  // Sections without a branch below, such as anos and radiacao_horaria, keep empty references.
  for (SecaoQualidade& s : t.secoes) {
    for (size_t i = 0; i < s.linhas.size(); ++i) {
      LinhaQualidade& l = s.linhas[i];
      const auto v = Valor(l, 0);
      // Monthly rows are matched by position, so the twelve month rows must stay first and in
      // order.
      if (s.chave == "mensal" && i < 12) {
        l.referencia = ReferenciaMes(q.meses[i], e, static_cast<int>(i));
      } else if (s.chave == "persistencia" && v) {
        if (l.chave == "kt_diario")
          l.referencia = NaFaixa(*v, kKtDiarioMedidoMin, kKtDiarioMedidoMax, "0,27 a 0,30 (medido 0,273 e 0,293)");
        else if (l.chave == "temp_diaria")
          l.referencia = NaFaixa(*v, kTempDiariaMin, 1.0, "0,55 ou mais (medido 0,61 a 0,66)");
        else if (l.chave == "residuo_horario")
          l.referencia = NaFaixa(*v, kResiduoMin, kResiduoMax, "0,35 a 0,55 (medido 0,51 a 0,52)");
      } else if (s.chave == "difusa" && i < q.difusaPorFaixa.size() && q.difusaPorFaixa[i].horas > 0) {
        const FaixaDifusa& f = q.difusaPorFaixa[i];
        // Band midpoint: 0.3 to 0.4 gives 0.35. The open top band uses ktMin + 0.05.
        const double meio = f.ktMax >= 1.0 ? f.ktMin + 0.05 : (f.ktMin + f.ktMax) / 2;
        const double erbs = FracaoDifusa(meio);  // the correlation of Erbs, Klein and Duffie (1982)
        l.referencia = NaFaixa(f.fracaoMedia, erbs - kToleranciaDifusa, erbs + kToleranciaDifusa,
                               "Erbs et al. (1982) " + Virgula(erbs, 2) + " ± 0,10");
      } else if (s.chave == "temperatura" && v) {
        if (l.chave == "maior_passo")
          l.referencia = NaFaixa(*v, 0, kMaiorPassoMedido, "até 11,1 °C (medido 6,7 a 11,1 °C)");
        // Input amplitude 10 °C gives an accepted band of 9 to 11 °C.
        if (l.chave == "amplitude_media" && e.tmax && e.tmin) {
          double soma = 0;
          for (int m = 0; m < 12; ++m) soma += ((*e.tmax)[m] - (*e.tmin)[m]) * DiasNoMes(m + 1);
          const double entrada = soma / kDiasPorAno;
          l.referencia = NaFaixa(*v, entrada * (1 - kToleranciaAmplitude), entrada * (1 + kToleranciaAmplitude),
                                 "Tmáx − Tmín de entrada ± 10 %");
        }
      } else if (s.chave == "limites") {
        // Every count row gets a verdict. Only temp_limites can lack a value, which is when Tmax,
        // Tmin or latitude are missing.
        l.referencia = !v ? "sem Tmáx e Tmín de entrada" : (*v == 0 ? "dentro: deve ser 0" : "fora: deve ser 0");
      }
    }
  }
}

// Each year's totals and their P50 and P90, empirical and normal; the number of years,
// and a caution row when they are too few for a P90.
SecaoQualidade Anos(const TotaisAnuais& t) {
  SecaoQualidade s;
  s.chave = "anos";
  s.titulo = "Totais anuais, P50 e P90 (kWh/m²)";
  s.tituloRotulos = "Ano";
  s.colunas = {{"glo", "GLO", 1}, {"inclinada", "Inclinada", 1}};
  // The tilted totals may be shorter than the horizontal ones, for example empty. Their cells then
  // become absent.
  auto valor = [](const std::vector<double>& v, size_t i) -> std::optional<double> {
    if (i < v.size()) return v[i];
    return std::nullopt;
  };
  for (size_t y = 0; y < t.glo.size(); ++y)
    s.linhas.push_back(
        Linha(std::to_string(y + 1), "Ano " + std::to_string(y + 1), {valor(t.glo, y), valor(t.inclinada, y)}));
  s.linhas.push_back(Linha("p50", "P50 (mediana dos anos)", {t.pGlo.p50, t.pInclinada.p50}));
  s.linhas.push_back(Linha("p90", "P90 empírico", {t.pGlo.p90, t.pInclinada.p90}));
  s.linhas.push_back(Linha("p50_normal", "P50 (lei normal: média)", {t.pGlo.p50Normal, t.pInclinada.p50Normal}));
  s.linhas.push_back(Linha("p90_normal", "P90 (lei normal)", {t.pGlo.p90Normal, t.pInclinada.p90Normal}));
  // 0 decimals overrides the column's 1.
  s.linhas.push_back(Linha("numero_anos", "Número de anos", {static_cast<double>(t.anos), std::nullopt}, 0));
  // The caution row repeats the year count, so it has a value and appears in CSV and JSON.
  if (t.poucosAnos())
    s.linhas.push_back(Linha("poucos_anos",
                             "Atenção: menos de " + std::to_string(kAnosMinimosP90) +
                                 " anos; o P90 é pouco confiável (gere mais anos)",
                             {static_cast<double>(t.anos), std::nullopt}, 0));
  return s;
}

std::string Preenche(const std::string& texto, size_t largura, bool direita) {
  // Width in characters: UTF-8 continuation bytes take no column.
  size_t colunas = 0;
  // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so "°C" counts as 2. A text
  // already as wide as largura, or wider, is returned unchanged.
  for (unsigned char c : texto)
    if ((c & 0xC0) != 0x80) ++colunas;
  if (colunas >= largura) return texto;
  const std::string brancos(largura - colunas, ' ');
  return direita ? brancos + texto : texto + brancos;
}

size_t Largura(const std::string& texto) {
  // Same counting as Preenche. The widths computed here and the padding only line up if the two
  // agree.
  size_t colunas = 0;
  for (unsigned char c : texto)
    if ((c & 0xC0) != 0x80) ++colunas;
  return colunas;
}

std::string Json(const std::string& s) {
  std::string r = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 0x20) {
      const char* hex = "0123456789abcdef";
      r += "\\u00";
      r += hex[c >> 4];
      r += hex[c & 15];
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

std::string Csv(const std::string& s) {
  // Quotes only when the text holds a comma, a quote, CR or LF. Inner quotes are doubled: a"b
  // becomes "a""b".
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string r = "\"";
  for (char c : s) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

// Full precision for the machine formats: enough digits to tell the figures apart.
std::string NumeroMaquina(double v) { return DecimalSemZeros(v, 6, '.', true); }

}  // namespace

// The section order here is the order in all three outputs. References are added only after every
// section exists.
TabelaQualidade MontaTabelaQualidade(const QualidadeAno& q, const EntradasMensais& entradas, const std::string& nome) {
  TabelaQualidade t;
  t.nome = nome;
  t.anos = q.anos;
  t.secoes = {Mensal(q, entradas), DistribuicaoKt(q), Persistencia(q), Difusa(q), Temperatura(q, entradas), Limites(q),
              Anos(q.totaisAnuais), RadiacaoHoraria(q)};
  AcrescentaReferencias(t, q, entradas);
  return t;
}

std::string TextoCelula(const std::optional<double>& valor, int casas, char separador) {
  // Absent and non-finite values both print "-". 2.5 with 1 decimal and ',' prints "2,5".
  if (!valor || !std::isfinite(*valor)) return "-";
  std::string s = TextoFixo(*valor, casas);
  if (separador != '.') std::replace(s.begin(), s.end(), '.', separador);
  return s;
}

int CasasCelula(const SecaoQualidade& s, const LinhaQualidade& l, size_t coluna) {
  // coluna must be below the number of columns, since it is not checked.
  return l.casas ? *l.casas : s.colunas[coluna].casas;
}

std::string TextoQualidade(const TabelaQualidade& t) {
  std::string out = "Qualidade do ano climático: " + t.nome + " (" + std::to_string(t.anos) +
                    (t.anos == 1 ? " ano" : " anos") + ")\n";
  for (const SecaoQualidade& s : t.secoes) {
    // Cells as text, then column widths.
    std::vector<std::vector<std::string>> celulas;
    size_t larguraRotulo = Largura(s.tituloRotulos);
    std::vector<size_t> larguras;
    for (const ColunaQualidade& c : s.colunas) larguras.push_back(Largura(c.titulo));
    // The reference column, left-aligned, as wide as its longest text.
    size_t larguraReferencia = 0;
    for (const LinhaQualidade& l : s.linhas) larguraReferencia = std::max(larguraReferencia, Largura(l.referencia));
    // A section gets a reference column only if some row has a non-empty reference.
    const bool comReferencia = larguraReferencia > 0;
    if (comReferencia) larguraReferencia = std::max(larguraReferencia, Largura(kTituloReferencia));
    for (const LinhaQualidade& l : s.linhas) {
      larguraRotulo = std::max(larguraRotulo, Largura(l.rotulo));
      std::vector<std::string> linha;
      for (size_t c = 0; c < s.colunas.size(); ++c) {
        // A row with fewer values than columns shows "-" in the missing cells.
        linha.push_back(TextoCelula(c < l.valores.size() ? l.valores[c] : std::nullopt, CasasCelula(s, l, c)));
        larguras[c] = std::max(larguras[c], Largura(linha.back()));
      }
      celulas.push_back(std::move(linha));
    }
    out += "\n" + s.titulo + "\n";
    out += Preenche(s.tituloRotulos, larguraRotulo, false);
    // Numeric columns are right-aligned with two-space gaps. Labels and references are
    // left-aligned.
    for (size_t c = 0; c < s.colunas.size(); ++c) out += "  " + Preenche(s.colunas[c].titulo, larguras[c], true);
    if (comReferencia) out += "  " + Preenche(kTituloReferencia, larguraReferencia, false);
    out += "\n";
    for (size_t l = 0; l < s.linhas.size(); ++l) {
      out += Preenche(s.linhas[l].rotulo, larguraRotulo, false);
      for (size_t c = 0; c < s.colunas.size(); ++c) out += "  " + Preenche(celulas[l][c], larguras[c], true);
      if (comReferencia) out += "  " + Preenche(s.linhas[l].referencia, larguraReferencia, false);
      out += "\n";
    }
  }
  return out;
}

std::string CsvQualidade(const TabelaQualidade& t) {
  std::string out = "secao,item,coluna,valor\n";
  for (const SecaoQualidade& s : t.secoes)
    for (const LinhaQualidade& l : s.linhas)
      for (size_t c = 0; c < s.colunas.size() && c < l.valores.size(); ++c) {
        // Absent and non-finite cells are left out. The stat rows of kt_diario therefore give only
        // their fracao line.
        if (!l.valores[c] || !std::isfinite(*l.valores[c])) continue;
        // Section and column keys are written raw. Only the row key goes through Csv quoting.
        out += s.chave + "," + Csv(l.chave) + "," + s.colunas[c].chave + "," + NumeroMaquina(*l.valores[c]) + "\n";
      }
  return out;
}

std::string JsonQualidade(const TabelaQualidade& t) {
  std::string out = "{\"nome\":" + Json(t.nome) + ",\"anos\":" + std::to_string(t.anos) + ",\"secoes\":[";
  // References, decimals and captions of columns and row labels are not written. Only keys,
  // titles, row labels and values are.
  for (size_t i = 0; i < t.secoes.size(); ++i) {
    const SecaoQualidade& s = t.secoes[i];
    out += (i ? "," : "") + std::string("{\"chave\":") + Json(s.chave) + ",\"titulo\":" + Json(s.titulo) +
           ",\"colunas\":[";
    for (size_t c = 0; c < s.colunas.size(); ++c) out += (c ? "," : "") + Json(s.colunas[c].chave);
    out += "],\"linhas\":[";
    for (size_t l = 0; l < s.linhas.size(); ++l) {
      const LinhaQualidade& linha = s.linhas[l];
      out += (l ? "," : "") + std::string("{\"chave\":") + Json(linha.chave) + ",\"rotulo\":" + Json(linha.rotulo) +
             ",\"valores\":[";
      for (size_t c = 0; c < linha.valores.size(); ++c) {
        const auto& v = linha.valores[c];
        // JSON has no NaN or infinity, so those and absent values become null. Every value of the
        // row is written, whatever the column count.
        out += (c ? "," : "") + (v && std::isfinite(*v) ? NumeroMaquina(*v) : std::string("null"));
      }
      out += "]}";
    }
    out += "]}";
  }
  return out + "]}\n";
}

}  // namespace quorvant
