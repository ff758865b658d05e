#include "sites/busca_estacoes.h"

#include <algorithm>
#include <tuple>

#include "core/latin1.h"

namespace quorvant {

namespace {

// Latin-1 0xC0..0xFF without the accent, in lower case; 0 for the signs (× and ÷).
constexpr char kSemAcento[64 + 1] =
    "aaaaaaaceeeeiiii"   // C0..CF
    "dnooooo\0ouuuuyts"  // D0..DF (D7 ×, DE thorn, DF sharp s)
    "aaaaaaaceeeeiiii"   // E0..EF
    "dnooooo\0ouuuuyty";  // F0..FF (F7 ÷)

}  // namespace

std::string ChaveBusca(std::string_view utf8) {
  const std::string latin1 = ParaLatin1(utf8);
  std::string chave;
  bool espaco = false;
  for (const char bruto : latin1) {
    const auto c = static_cast<unsigned char>(bruto);
    char letra = 0;
    if (c >= '0' && c <= '9')
      letra = static_cast<char>(c);
    else if (c >= 'a' && c <= 'z')
      letra = static_cast<char>(c);
    else if (c >= 'A' && c <= 'Z')
      letra = static_cast<char>(c - 'A' + 'a');
    else if (c >= 0xC0)
      letra = kSemAcento[c - 0xC0];
    if (letra == 0) {
      espaco = !chave.empty();
      continue;
    }
    if (espaco) chave.push_back(' ');
    espaco = false;
    chave.push_back(letra);
  }
  return chave;
}

std::vector<int> BuscaEstacoes(std::span<const tRad> estacoes, std::string_view texto) {
  const std::string procurado = ChaveBusca(texto);
  if (procurado.empty()) return {};
  struct Achado {
    bool noMeio;
    std::string chave;
    int posicao;
  };
  std::vector<Achado> achados;
  for (std::size_t i = 0; i < estacoes.size(); ++i) {
    std::string chave = ChaveBusca(estacoes[i].nome);
    const auto onde = chave.find(procurado);
    if (onde == std::string::npos) continue;
    achados.push_back({onde != 0, std::move(chave), static_cast<int>(i + 1)});
  }
  std::stable_sort(achados.begin(), achados.end(), [](const Achado& a, const Achado& b) {
    return std::tie(a.noMeio, a.chave) < std::tie(b.noMeio, b.chave);
  });
  std::vector<int> posicoes;
  posicoes.reserve(achados.size());
  for (const Achado& a : achados) posicoes.push_back(a.posicao);
  return posicoes;
}

}  // namespace quorvant
