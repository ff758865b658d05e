#include "formatos/ano_tipico_arquivos.h"

#include <algorithm>
#include <fstream>

#include "core/arquivo_atomico.h"
#include "core/calendario.h"
#include "core/latin1.h"
#include "core/texto_decimal.h"
#include "formatos/local_formato.h"
#include "generation/reorienta_ano_climatico.h"
#include "sites/busca_estacoes.h"

namespace quorvant {

namespace fs = std::filesystem;

namespace {

constexpr int kLinhasMetadados = 12;  // the column line comes by the ninth

std::string Apara(std::string s) {
  while (!s.empty() && (s.back() == ';' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

}  // namespace

Resultado<std::vector<fs::path>> ArquivosInmetDaPasta(const fs::path& pasta) {
  using R = Resultado<std::vector<fs::path>>;
  std::vector<fs::path> arquivos;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(pasta, ec))
    if (e.is_regular_file() && ReconheceFormatoDoArquivo(e.path()) == FormatoArquivoClima::Inmet)
      arquivos.push_back(e.path());
  if (ec) return R::falha("Não foi possível ler a pasta " + pasta.string());
  std::sort(arquivos.begin(), arquivos.end());
  return R::ok(std::move(arquivos));
}

std::optional<EstacaoDoArquivo> EstacaoDoArquivoInmet(const fs::path& arquivo) {
  if (ReconheceFormatoDoArquivo(arquivo) != FormatoArquivoClima::Inmet) return std::nullopt;
  std::ifstream in(arquivo, std::ios::binary);
  EstacaoDoArquivo e;
  std::string linha;
  for (int n = 0; n < kLinhasMetadados && std::getline(in, linha); ++n) {
    if (!EhUtf8Valido(linha)) linha = DeLatin1(linha);
    const size_t p = linha.find(';');
    if (p == std::string::npos) continue;
    const std::string chave = linha.substr(0, p);
    // "ESTAÇÃO:" as published, "ESTACAO:", or "ESTAC?O:" of the 2019 files.
    if (chave.rfind("ESTA", 0) == 0 && chave.back() == ':') e.nome = Apara(linha.substr(p + 1));
    else if (chave.rfind("CODIGO", 0) == 0) e.codigo = Apara(linha.substr(p + 1));
  }
  if (e.nome.empty() && e.codigo.empty()) return std::nullopt;
  return e;
}

std::vector<EstacaoDoArquivo> EstacoesDosArquivos(const std::vector<fs::path>& arquivos) {
  std::vector<EstacaoDoArquivo> estacoes;
  for (const auto& a : arquivos)
    if (auto e = EstacaoDoArquivoInmet(a); e && std::find(estacoes.begin(), estacoes.end(), *e) == estacoes.end())
      estacoes.push_back(std::move(*e));
  return estacoes;
}

Resultado<AnoTipicoGravado> GravaAnoTipico(const PedidoAnoTipico& pedido) {
  using R = Resultado<AnoTipicoGravado>;
  if (pedido.saida.empty()) return R::falha("O nome do arquivo de saída não pode ser vazio.");
  // The station is matched as the station search matches a name (accents and case aside).
  const std::string filtro = ChaveBusca(pedido.estacao);
  std::vector<AnoMedido> anos;
  std::string estacao;
  for (const auto& arquivo : pedido.arquivos) {
    auto ano = LeAnoMedido(arquivo);
    if (!ano) return R::falha(ano.erro());
    if (!filtro.empty() && ChaveBusca(ano->nome).find(filtro) == std::string::npos &&
        ChaveBusca(ano->codigo).find(filtro) == std::string::npos)
      continue;
    const std::string chave = ano->codigo.empty() ? ano->nome : ano->codigo;
    if (estacao.empty()) estacao = chave;
    if (chave != estacao)
      return R::falha("Os arquivos são de mais de uma estação (" + estacao + " e " + chave +
                      "): escolha uma estação.");
    if (ano->anoCivil == 0) ano->anoCivil = static_cast<int>(anos.size()) + 1;
    anos.push_back(std::move(*ano));
  }
  if (anos.empty() && !filtro.empty())
    return R::falha("Nenhum dos arquivos é da estação \"" + pedido.estacao + "\".");
  auto tipico = MontaAnoTipico(anos, pedido.metodo);
  if (!tipico) return R::falha(tipico.erro());

  AnoTipicoGravado g;
  g.relatorio = TextoAnoTipico(*tipico);
  g.anos = anos.size();
  AnoMedido medido = tipico->ano;
  medido.nome += " - ano típico";
  OpcoesAbertura abertura;
  abertura.superficie = pedido.superficie;
  auto dados = AnoDoMedido(medido, abertura);
  if (!dados) return R::falha(dados.erro());
  Status gravado = Sucesso();
  if (!pedido.formato) {
    double inclinacao = pedido.superficie.inclinacao;
    gravado = ReorientaAnoClimatico(*dados, inclinacao, pedido.superficie.azimute,
                                    pedido.superficie.albedo, pedido.saida);
  } else {
    const auto local = LocalDoAno(dados->cabecalho, nullptr, static_cast<int>(*medido.fuso));
    if (!local) return R::falha(local.erro());
    PedidoExportacao exportacao;
    exportacao.formato = *pedido.formato;
    exportacao.saida = pedido.saida;
    exportacao.arquivoMedido = "ano típico de " + std::to_string(anos.size()) + " anos medidos";
    // Every measured column of the chosen months is kept, the joins blended as above.
    exportacao.medidas = MedidasDoAno(medido);
    gravado = ExportaAnoClimatico(std::span<const DadosAnoClimatico>(&*dados, 1), 1, *local, exportacao);
  }
  if (!gravado) return R::falha(gravado.erro());
  g.registro = pedido.saida.string() + ".registro.txt";
  if (Status s = EscreveArquivoAtomico(g.registro, g.relatorio); !s) return R::falha(s.erro());
  g.tipico = std::move(*tipico);
  return R::ok(std::move(g));
}

TabelaAnoTipico TabelaDoAnoTipico(const AnoTipico& t) {
  TabelaAnoTipico tab;
  tab.cabecalho = {"Mês", "Escolhido"};
  for (const auto& c : t.meses[0].candidatos) tab.cabecalho.push_back(std::to_string(c.ano));
  const bool iso = t.metodo == MetodoAnoTipico::Iso15927;
  for (int m = 1; m <= 12; ++m) {
    const EscolhaMes& e = t.meses[static_cast<size_t>(m - 1)];
    std::vector<std::string> linha = {NomeDoMes(m), std::to_string(e.anoEscolhido)};
    std::vector<std::string> dicas = {"", e.porque};
    for (const auto& c : e.candidatos) {
      if (!c.candidato) {
        linha.push_back("—");
        dicas.push_back("não é candidato (" + c.motivo + ")");
        continue;
      }
      linha.push_back(DecimalSemZeros(c.estatistica, iso ? 1 : 4, ',', true));
      std::string dica;
      for (size_t q = 0; q < c.fs.size(); ++q)
        dica += (q ? "; " : "") + std::string("FS ") + e.grandezas[q] + " " + DecimalSemZeros(c.fs[q], 4, ',', true);
      dicas.push_back(std::move(dica));
    }
    tab.linhas.push_back(std::move(linha));
    tab.dicas.push_back(std::move(dicas));
  }
  return tab;
}

}  // namespace quorvant
