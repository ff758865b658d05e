// The results window's "Exportar ano": the loaded year as EPW, SAM CSV or plain CSV on
// local standard time, from the menu of the save button.
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/pasta_programa.h"
#include "formatos/local_formato.h"
#include "generation/formato_numerico.h"
#include "sites/contornos_estados.h"
#include "ui/comum/cursor_ocupado.h"
#include "ui/resultados/aguaquente.h"

namespace quorvant::ui {

namespace {

constexpr const char* kTituloExportarAno = "Exportar ano";

struct EntradaMenu {
  FormatoAno formato;
  const char* nome;     // object name of the action
  const char* legenda;
  const char* filtro;   // save dialog
};

constexpr EntradaMenu kEntradas[] = {
    {FormatoAno::Epw, "exportar_epw", "EnergyPlus (EPW)…", "EnergyPlus Weather (*.epw);;Todos os arquivos (*)"},
    {FormatoAno::Sam, "exportar_sam", "SAM CSV (System Advisor Model)…", "SAM CSV (*.csv);;Todos os arquivos (*)"},
    {FormatoAno::Csv, "exportar_csv", "CSV para planilhas e scripts…", "CSV (*.csv);;Todos os arquivos (*)"},
};

}  // namespace

void Aguaquente::CriaMenuSalvar(QToolButton* salvar) {
  auto* menu = new QMenu(salvar);
  menu->setObjectName("menu_salvar");
  QAction* copia = menu->addAction("Salvar cópia do ano climático…");
  connect(copia, &QAction::triggered, this, &Aguaquente::SalvarCopia);
  QMenu* exportar = menu->addMenu(kTituloExportarAno);
  exportar->setObjectName("menu_exportar_ano");
  exportar->setToolTip("O ano carregado em hora legal, para outros programas de simulação");
  for (const auto& e : kEntradas) {
    QAction* a = exportar->addAction(QString::fromUtf8(e.legenda));
    a->setObjectName(e.nome);
    const FormatoAno formato = e.formato;
    connect(a, &QAction::triggered, this, [this, formato] { ExportarAno(formato); });
  }
  salvar->setMenu(menu);
  salvar->setPopupMode(QToolButton::MenuButtonPopup);
  salvar->setToolTip("Salvar uma cópia do ano climático gerado; a seta abre \"Exportar ano\" (EPW, SAM CSV, CSV)");
  salvar->setStyleSheet(salvar->styleSheet() +
                        "QToolButton::menu-button { border: none; border-left: 1px solid rgb(0, 80, 40); width: 14px; }");
}

void Aguaquente::ExportarAno(FormatoAno formato) {
  if (deu_erro_) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, kTituloExportarAno,
                        "Não há ano climático carregado para exportar.");
    return;
  }
  const EntradaMenu* entrada = &kEntradas[0];
  for (const auto& e : kEntradas)
    if (e.formato == formato) entrada = &e;
  const auto escolhido =
      servicos_->Salvar(this, QString("%1 - %2").arg(kTituloExportarAno, NomeDoFormato(formato)), PastaDosDialogos(),
                        QString::fromStdString(NomeExportacaoProposto(dados_->cabecalho, formato)), entrada->filtro);
  if (!escolhido || escolhido->isEmpty()) return;
  LembraPasta(*escolhido);

  auto erro = [&](const std::string& texto) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, kTituloExportarAno, QString::fromStdString(texto));
  };
  const auto contornos = CarregaContornos(estado_.pasta, PastaPrograma::PastaDoExecutavel());
  if (!contornos) return erro(contornos.erro());
  // A measured year keeps the clock of its file when that is a whole-hour zone.
  std::optional<int> fusoDoArquivo;
  if (fusoArquivo_ && *fusoArquivo_ == std::round(*fusoArquivo_)) fusoDoArquivo = static_cast<int>(*fusoArquivo_);
  auto local = LocalDoAno(dados_->cabecalho, &*contornos, fusoDoArquivo, paisArquivo_);
  if (!local && local.erro().find(kForaDosEstados) != std::string::npos) {
    // Outside Brazil no state gives the zone: the user does, offered the one of the
    // longitude (15° an hour).
    const int sugerido = std::clamp(-static_cast<int>(std::lround(dados_->cabecalho.longitudeGraus / 15.0)),
                                    kFusoMinimo, kFusoMaximo);
    const auto fuso = servicos_->PedeFuso(
        this, kTituloExportarAno,
        QString::fromStdString(local.erro() + "\n\nEscolha o fuso horário da hora legal do arquivo, em horas em "
                                              "relação a UTC (negativo a oeste de Greenwich):"),
        sugerido);
    if (!fuso) return;
    local = LocalDoAno(dados_->cabecalho, &*contornos, *fuso, paisArquivo_);
  }
  if (!local) return erro(local.erro());

  PedidoExportacao pedido;
  pedido.formato = formato;
  pedido.saida = std::filesystem::path(escolhido->toStdString());
  PreencheOrigem(std::filesystem::path(estado_.ArquivoClima), pedido);
  // The site's monthly humidity belongs to the year only when it was generated for it;
  // the normals recorded with the year say more, and win.
  if (!pedido.normais && std::filesystem::path(estado_.ArquivoClima) == estado_.ArquivoClimaPadrao())
    pedido.umidade = UmidadeDoLocalGerado(estado_.LocalidadeAtual, dados_->cabecalho);
  // The year counter of the file's first record (any number a file may hold).
  const float contador = dados_->serie_ano[0];
  const int ano = contador >= 1 && contador <= 1000 ? static_cast<int>(contador) : 1;
  const Status gravado = [&] {
    CursorOcupado ocupado;
    return ExportaAnoClimatico({dados_.get(), 1}, ano, *local, pedido);
  }();
  if (!gravado) return erro(gravado.erro());
  const QString fuso = QString("UTC%1%2").arg(local->fuso < 0 ? "" : "+").arg(local->fuso);
  servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, kTituloExportarAno,
                      QString("Ano exportado em %1 (%2), na hora legal %3%4.")
                          .arg(*escolhido, NomeDoFormato(formato), fuso,
                               local->sigla.empty() ? QString() : " de " + QString::fromStdString(local->sigla)));
}

}  // namespace quorvant::ui
