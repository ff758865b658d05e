// The reader of the program's own plain CSV.
#include <cmath>
#include <set>

#include "formatos/leitores_anos.h"
#include "formatos/leitura_texto.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

namespace {

using namespace leitura;

struct Inicio {
  int mes = 0, dia = 0, hora = 0;
  int deslocamentoMin = 0;  // offset from UTC, minutes
};

// "YYYY-MM-DDTHH:00+HH:MM" (or "-HH:MM").
std::optional<Inicio> LeInicio(std::string_view s) {
  // Leading and trailing spaces are trimmed, so the stamp must then be exactly 22 characters with
  // the separators in fixed places. The year digits are checked but the year is not kept.
  s = Apara(s);
  if (s.size() != 22 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || (s[16] != '+' && s[16] != '-') ||
      s[19] != ':')
    return std::nullopt;
  // Every character of the slice must be a digit before it is handed to Inteiro, so a sign or a
  // space inside a field such as "+1" is refused.
  auto parte = [&](size_t p, size_t k) -> std::optional<int> {
    for (size_t i = p; i < p + k; ++i)
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
    return Inteiro(s.substr(p, k));
  };
  const auto a = parte(0, 4), m = parte(5, 2), d = parte(8, 2), h = parte(11, 2), mi = parte(14, 2), oh = parte(17, 2),
             om = parte(20, 2);
  if (!a || !m || !d || !h || !mi || !oh || !om) return std::nullopt;
  // The day is only checked against 31, not against its month. Minutes must be zero, and the
  // offset may reach +/-14:59. For example, "2023-01-01T13:00-03:00" gives month 1, day 1, hour
  // 13, offset -180.
  if (*m < 1 || *m > 12 || *d < 1 || *d > 31 || *h > 23 || *mi != 0 || *oh > 14 || *om > 59) return std::nullopt;
  Inicio i;
  i.mes = *m;
  i.dia = *d;
  i.hora = *h;
  // The sign at position 16 applies to the whole offset, so "-03:30" gives -(3*60+30) = -210
  // minutes.
  i.deslocamentoMin = (s[16] == '-' ? -1 : 1) * (*oh * 60 + *om);
  return i;
}

// A value column: its header name, its accepted range and unit, and its index in the header, which
// stays -1 until the header names it.
struct Coluna {
  const char* nome;
  double minimo, maximo;
  const char* unidade;
  int indice = -1;
};

}  // namespace

Resultado<AnoMedido> LeCsvQuorvant(std::string_view texto) {
  using R = Resultado<AnoMedido>;
  AnoMedido ano;
  ano.formato = FormatoArquivoClima::CsvQuorvant;
  LinhasTexto linhas(texto);
  const auto cabecalho = linhas.Proxima();
  if (!cabecalho) return R::falha("O arquivo acaba na linha 0, antes da linha das colunas.");
  const auto nomes = CamposCsv(*cabecalho);
  if (!nomes) return R::falha(NaLinha(1, nomes.erro() + "."));
  if (Apara(nomes->front()) != "inicio") return R::falha(NaLinha(1, "a primeira coluna deve ser \"inicio\"."));
  // The order here is the order of v[] and of the push_backs below: 0 global, 1 diffuse, 2
  // temperature, 3 humidity.
  Coluna valores[] = {{"GLO_Wh_m2", 0, kIrradiacaoMaximaHora, "Wh/m²"},
                      {"DIF_Wh_m2", 0, kIrradiacaoMaximaHora, "Wh/m²"},
                      {"Temp_C", kTemperaturaMinima, kTemperaturaMaxima, "°C"},
                      {"URel_pct", 0, kUmidadeMaxima, "%"}};
  // Any repeated name is refused, even one the reader does not use. Unknown names are otherwise
  // allowed and ignored.
  std::set<std::string_view> vistos;
  for (size_t i = 1; i < nomes->size(); ++i) {
    const std::string_view nome = Apara((*nomes)[i]);
    if (nome.empty()) return R::falha(NaLinha(1, "a coluna " + std::to_string(i + 1) + " não tem nome."));
    if (!vistos.insert(nome).second)
      return R::falha(NaLinha(1, "a coluna " + Citado(nome) + " aparece mais de uma vez."));
    for (Coluna& c : valores)
      if (nome == c.nome) c.indice = static_cast<int>(i);
  }
  // Only the first three columns are required. Without URel_pct the humidity stays NaN on every
  // row.
  for (int k = 0; k < 3; ++k)
    if (valores[k].indice < 0) return R::falha(NaLinha(1, std::string("falta a coluna \"") + valores[k].nome + "\"."));

  // Built with kMaxAnos, so a CSV may hold several consecutive years.
  SequenciaHoraria sequencia(kMaxAnos);
  std::optional<int> deslocamento;
  int ultima = 1;
  std::vector<std::string_view> c;
  while (true) {
    const auto registro = linhas.ProximoRegistro();
    if (!registro) return R::falha(registro.erro());
    if (!*registro) break;
    const std::string_view linha = **registro;
    const int n = linhas.Numero();
    ultima = n;
    if (Status s = SeparaComoColunas(n, linha, nomes->size(), c); !s) return R::falha(s.erro());
    const auto inicio = LeInicio(c[0]);
    if (!inicio)
      return R::falha(NoCampo(n, "inicio", Citado(c[0]) + " não é um início de hora AAAA-MM-DDTHH:00 com o fuso (-03:00)."));
    // The first record fixes the file's offset, and every later record must carry the same one.
    if (!deslocamento) deslocamento = inicio->deslocamentoMin;
    if (inicio->deslocamentoMin != *deslocamento)
      return R::falha(NoCampo(n, "inicio", "o fuso de " + Citado(c[0]) + " difere do fuso da primeira linha."));
    double v[4] = {std::nan(""), std::nan(""), std::nan(""), std::nan("")};
    for (size_t i = 1; i < c.size(); ++i) {
      // An empty field is a missing value and leaves its NaN. A non-empty field must be a number,
      // even in an unused column.
      if (Apara(c[i]).empty()) continue;  // missing
      const auto lido = Numero(c[i]);
      if (!lido) return R::falha(NaoNumero(n, Apara((*nomes)[i]), c[i]));
      for (int k = 0; k < 4; ++k) {
        if (valores[k].indice != static_cast<int>(i)) continue;
        if (*lido < valores[k].minimo || *lido > valores[k].maximo)
          return R::falha(ForaDaFaixa(n, valores[k].nome, *lido, valores[k].minimo, valores[k].maximo, valores[k].unidade,
                                      "um campo vazio indica valor ausente"));
        v[k] = *lido;
      }
    }
    // The sequence checks the hour against the records before it. A false result drops the row
    // without an error.
    const auto manter = sequencia.Registro(inicio->mes, inicio->dia, inicio->hora, n);
    if (!manter) return R::falha(manter.erro());
    if (!*manter) continue;
    ano.glo.push_back(v[0]);
    ano.dif.push_back(v[1]);
    ano.temperatura.push_back(v[2]);
    ano.umidade.push_back(v[3]);
    ano.linha.push_back(n);
  }
  // Minutes become hours: -180 gives -3.0. Without any record the offset is left as it was.
  if (deslocamento) ano.fuso = *deslocamento / 60.0;
  if (Status s = CompletaAno(ano, sequencia, ultima, {"GLO_Wh_m2", "DIF_Wh_m2", "Temp_C", "URel_pct"}); !s)
    return R::falha(s.erro());
  return R::ok(std::move(ano));
}

}  // namespace quorvant
