#include "formatos/exportacao_ano.h"

#include <cmath>

#include "core/arquivo_atomico.h"
#include "core/conversao.h"
#include "formatos/abre_ano.h"
#include "formatos/ano_hora_local.h"
#include "formatos/escrita_csv.h"
#include "formatos/escrita_epw.h"
#include "formatos/escrita_sam.h"
#include "generation/formato_numerico.h"
#include "generation/modelos_geracao.h"

namespace quorvant {

std::optional<FormatoAno> FormatoDoNome(std::string_view nome) {
  if (nome == "epw") return FormatoAno::Epw;
  if (nome == "sam") return FormatoAno::Sam;
  if (nome == "csv") return FormatoAno::Csv;
  return std::nullopt;
}

const char* NomeDoFormato(FormatoAno formato) {
  switch (formato) {
    case FormatoAno::Epw: return "EPW";
    case FormatoAno::Sam: return "SAM CSV";
    case FormatoAno::Csv: return "CSV";
  }
  return "";
}

Status ExportaAnoClimatico(std::span<const DadosAnoClimatico> anos, int primeiroAno, const LocalFormato& local,
                           const PedidoExportacao& pedido) {
  if (anos.empty()) return Falha("Não há ano climático carregado para exportar.");
  if (pedido.saida.empty()) return Falha("O nome do arquivo de saída não pode ser vazio.");
  if (Status s = SaidaNaoEhEntrada(pedido.saida, pedido.entrada); !s) return s;
  const auto convertidos = pedido.formato == FormatoAno::Csv ? anos : anos.first(1);
  const auto horas = ConverteParaHoraLocal(convertidos, primeiroAno, local.latitude, local.longitude, local.fuso);
  const OpcoesEscrita opcoes{pedido.umidade, pedido.geracao, pedido.arquivoMedido};
  std::string texto;
  switch (pedido.formato) {
    case FormatoAno::Epw: texto = TextoEpw(horas, local, opcoes); break;
    case FormatoAno::Sam: texto = TextoSam(horas, local, opcoes); break;
    case FormatoAno::Csv: texto = TextoCsv(horas, local, opcoes); break;
  }
  // The program's own reader of the format must take the file back.
  return EscreveArquivoAtomico(pedido.saida, texto, [](const std::filesystem::path& novo) -> Status {
    const auto lido = LeAnoMedido(novo);
    if (lido) return Sucesso();
    return Falha(lido.erro());
  });
}

std::string NomeExportacaoProposto(const CabecalhoAno& cabecalho, FormatoAno formato) {
  const std::string nome = TrocaProibidosEmNomeDeArquivo(cabecalho.nome + "_" +
                                                          TextoNumeroCabecalho(cabecalho.superficie.inclinacaoGraus) +
                                                          "_" + TextoNumeroCabecalho(cabecalho.superficie.azimuteGraus));
  switch (formato) {
    case FormatoAno::Epw: return nome + ".epw";
    case FormatoAno::Sam: return nome + "_sam.csv";
    case FormatoAno::Csv: return nome + ".csv";
  }
  return nome;
}

std::optional<UmidadeMensal> UmidadeDoLocalGerado(const tRad& local, const CabecalhoAno& cabecalho) {
  if (NomeSeguroCabecalho(local.nome) != cabecalho.nome) return std::nullopt;
  if (std::fabs(local.latitude / 100.0 - cabecalho.latitudeGraus) > 0.005 ||
      std::fabs(local.longitude / 100.0 - cabecalho.longitudeGraus) > 0.005)
    return std::nullopt;
  UmidadeMensal u{};
  for (int m = 1; m <= 12; ++m) {
    const int v = local.URel(m);
    if (v < 1 || v > 100) return std::nullopt;
    u[static_cast<size_t>(m - 1)] = v;
  }
  return u;
}

void PreencheOrigem(const std::filesystem::path& arquivo, PedidoExportacao& pedido) {
  pedido.geracao.reset();
  pedido.arquivoMedido.clear();
  pedido.entrada = arquivo;
  if (ReconheceFormatoDoArquivo(arquivo) != FormatoArquivoClima::AnoClimatico) {
    pedido.arquivoMedido = arquivo.filename().string();
    return;
  }
  const auto registro = LeRegistroModelos(arquivo);
  if (!registro || registro->outroAno) return;  // models unknown: nothing is said of them
  pedido.geracao = InfoGeracao{std::string(NomeModelo(registro->modelos.horario)),
                               std::string(NomeModelo(registro->modelos.temperatura)), registro->semente};
}

}  // namespace quorvant
