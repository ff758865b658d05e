#include "sites/estados.h"

#include <cmath>
#include <charconv>
#include <vector>

#include "core/conversao.h"
#include "core/latin1.h"
#include "core/leitura_limitada.h"

namespace quorvant {

namespace {

// Splits the text into fields: a comma or a line end closes a field; text between
// double quotes is taken as written; blanks around an unquoted field are dropped.
std::vector<std::string> Campos(std::string_view t) {
  std::vector<std::string> campos;
  std::size_t i = 0;
  const std::size_t n = t.size();
  auto fimDeLinha = [&](std::size_t k) { return k < n && (t[k] == '\r' || t[k] == '\n'); };
  auto pulaFimDeLinha = [&]() {
    if (i < n && t[i] == '\r') ++i;
    if (i < n && t[i] == '\n') ++i;
  };
  while (i < n) {
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    if (i >= n) break;
    if (fimDeLinha(i)) {  // blank line, or the line end after a trailing comma
      pulaFimDeLinha();
      continue;
    }
    std::string campo;
    if (t[i] == '"') {
      ++i;
      while (i < n && t[i] != '"') campo += t[i++];
      if (i < n) ++i;  // closing quote
      while (i < n && t[i] != ',' && !fimDeLinha(i)) ++i;
    } else {
      while (i < n && t[i] != ',' && !fimDeLinha(i)) campo += t[i++];
      while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t')) campo.pop_back();
    }
    campos.push_back(std::move(campo));
    if (i < n && t[i] == ',') {
      ++i;
    } else {
      pulaFimDeLinha();
    }
  }
  return campos;
}

bool Inteiro16(const std::string& campo, int16_t& saida) {
  std::string_view t = campo;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  double v = 0;
  auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size() || !std::isfinite(v) || std::fabs(v) > 40000)
    return false;
  long long r = ArredondaPar(v);
  if (r < -32768 || r > 32767) return false;
  saida = static_cast<int16_t>(r);
  return true;
}

}  // namespace

Resultado<Estados> InterpretaEstados(std::string_view conteudo) {
  using R = Resultado<Estados>;
  std::string texto = EhUtf8Valido(conteudo) ? std::string(conteudo) : DeLatin1(conteudo);
  std::vector<std::string> campos = Campos(texto);
  constexpr int kCampos = 14;
  Estados estados;
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const std::size_t base = static_cast<std::size_t>(k - 1) * kCampos;
    if (campos.size() < base + kCampos)
      return R::falha("O arquivo de estados está incompleto: o registro " + std::to_string(k) + " de " +
                      std::to_string(Estados::kNumEstados) + " não tem os " + std::to_string(kCampos) + " campos.");
    InfEstados& e = estados(k);
    int16_t v = 0;
    int16_t* numeros[] = {&v,       &e.longitude, &e.LimNorte, &e.LimSul, &e.LimLeste, &e.LimOeste,
                          &e.height, &e.left,     &e.top,      &e.width,  &e.Aconst,   &e.Bconst};
    const int posicoes[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14};
    for (int j = 0; j < 12; ++j) {
      const std::string& campo = campos[base + static_cast<std::size_t>(posicoes[j] - 1)];
      if (!Inteiro16(campo, *numeros[j]))
        return R::falha("O arquivo de estados tem um número inválido no registro " + std::to_string(k) + ", campo " +
                        std::to_string(posicoes[j]) + ": \"" + campo + "\".");
    }
    if (v < 500 - 32767)
      return R::falha("O arquivo de estados tem um número inválido no registro " + std::to_string(k) + ", campo 2.");
    e.latitude = static_cast<int16_t>(500 - v);
    e.nome = campos[base];
    e.filename = campos[base + 7];
    // The picture covers a real extent and has a size: the map divides by both.
    if (e.LimNorte <= e.LimSul || e.LimOeste <= e.LimLeste)
      return R::falha("O arquivo de estados tem no registro " + std::to_string(k) + " (" + e.nome +
                      ") uma extensão vazia: LimNorte (" + std::to_string(e.LimNorte) + ") deve ser maior que LimSul (" +
                      std::to_string(e.LimSul) + ") e LimOeste (" + std::to_string(e.LimOeste) +
                      ") maior que LimLeste (" + std::to_string(e.LimLeste) + ").");
    if (e.height <= 0 || e.width <= 0)
      return R::falha("O arquivo de estados tem no registro " + std::to_string(k) + " (" + e.nome +
                      ") uma figura sem tamanho: height e width devem ser maiores que 0.");
  }
  return R::ok(std::move(estados));
}

Resultado<Estados> CarregaEstados(const std::filesystem::path& arquivo) {
  // 26 records of 14 short fields: a few kilobytes.
  const ConteudoArquivo c = LeArquivoLimitado(arquivo, 256 * 1024, "o arquivo de estados");
  if (c.falha == FalhaLeituraArquivo::Ausente)
    return Resultado<Estados>::falha("Arquivo de estados não encontrado: " + arquivo.string());
  if (!c) return Resultado<Estados>::falha("Arquivo de estados inválido: " + c.mensagem);
  auto r = InterpretaEstados(c.texto);
  if (!r) return Resultado<Estados>::falha(r.erro() + " (" + arquivo.string() + ")");
  return r;
}

}  // namespace quorvant
