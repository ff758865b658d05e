// The results window's buttons: change city, change parameters, open, save a copy, the
// monthly bar chart, the year's quality and help.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLabel>

#include "core/arquivo_atomico.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/modelos_geracao.h"
#include "generation/normais_ano.h"
#include "results/leitura_valor.h"
#include "ui/ajuda.h"
#include "ui/resultados/aguaquente.h"
#include "ui/cursor_ocupado.h"
#include "ui/resultados/frm_alterar_parametros.h"
#include "ui/resultados/frm_graficobarras.h"
#include "ui/resultados/frm_qualidade.h"

namespace quorvant::ui {

namespace {
QString PastaDadosClima(const EstadoPrograma& estado) {
  return QString::fromStdString(estado.pasta.Caminho("Projeto/DadosClima").string());
}
}  // namespace

void Aguaquente::AlterarCidade() {
  emit MudarCidade();
  // The main window may have run modally inside the signal; when it only opened, this
  // replot changes nothing and its Confirm reloads through the activation rule.
  if (!deu_erro_) PlotaGrafico();
  Ativada();
}

void Aguaquente::AlterarParametros() {
  frm_alterar_parametros dialogo(estado_, *dados_, !deu_erro_, servicos_, this);
  if (servicos_->ExecutaModal(dialogo) != QDialog::Accepted) return;
  // The re-orientation marked the window for reloading: the rewritten year comes back
  // with the series the user had chosen.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Ativada();
}

QString Aguaquente::PastaDosDialogos() const { return PastaInicialDialogos(PastaDadosClima(estado_)); }

void Aguaquente::LembraPasta(const QString& arquivo) { LembraPastaDialogos(arquivo); }

void Aguaquente::AbrirArquivo() {
  const auto escolhido =
      servicos_->Abrir(this, "Abrir Arquivo ...", PastaDosDialogos(), QString::fromUtf8(kFiltroAbrirAno));
  if (!escolhido) return;
  LembraPasta(*escolhido);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  AbreArquivo(*escolhido);
}

void Aguaquente::AbreArquivo(const QString& arquivo) {
  // The file is opened apart: a file that fails is reported and changes nothing.
  auto aberto = AbreAno(std::filesystem::path(arquivo.toStdString()));
  if (!aberto) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, QString::fromUtf8(kTituloErroLeitura),
                        QString::fromStdString(aberto.erro()));
    return;
  }
  estado_.ArquivoClima = arquivo.toStdString();
  MostraAno(std::move(*aberto));
  PlotaGrafico();
}

void Aguaquente::SalvarCopia() {
  // The copy is always the generated file, whichever file the window shows.
  if (!std::filesystem::is_regular_file(estado_.ArquivoClimaPadrao())) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, "Cópia de Arquivo",
                        "Ainda não há um ano climático gerado para salvar: escolha um local e confirme para gerá-lo.");
    return;
  }
  const QDate hoje = QDate::currentDate();
  const QString proposto =
      QString::fromStdString(NomeCopiaProposto(dados_->cabecalho.nome, hoje.day(), hoje.month(), hoje.year()));
  const auto escolhido = servicos_->Salvar(this, "Pasta para salvar ...", PastaDosDialogos(), proposto,
                                           QString::fromUtf8(kFiltroSalvarAno));
  if (!escolhido) return;
  if (escolhido->isEmpty()) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, windowTitle(),
                        "Você deve definir uma pasta para que o arquivo seja salvo com sucesso!.");
    return;
  }
  LembraPasta(*escolhido);
  const Status copia = [&] {
    CursorOcupado ocupado;
    const std::filesystem::path destino(escolhido->toStdString());
    Status copiado = CopiaArquivoAtomico(estado_.ArquivoClimaPadrao(), destino);
    // The copy takes the record of the year's models along.
    if (copiado) copiado = CopiaRegistroModelos(estado_.ArquivoClimaPadrao(), destino);
    if (copiado) copiado = CopiaNormaisAno(estado_.ArquivoClimaPadrao(), destino);
    return copiado;
  }();
  if (!copia) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, "Cópia de Arquivo",
                        QString::fromStdString("Não foi possível salvar a cópia: " + copia.erro()));
    return;
  }
  servicos_->Mensagem(this, ServicosDialogo::Icone::Nenhum, "Cópia de Arquivo", "Cópia realizada com sucesso!");
}

void Aguaquente::GraficoBarras() {
  frm_graficobarras janela(*dados_, estado_.pasta, servicos_, this);
  servicos_->ExecutaModal(janela);
}

void Aguaquente::Qualidade() {
  frm_qualidade janela(*dados_, EntradasDoLocal(estado_.LocalidadeAtual, dados_->cabecalho), servicos_, this);
  servicos_->ExecutaModal(janela);
}

void Aguaquente::MostraAjuda() {
  FrmAjuda ajuda(this, FrmAjuda::Pagina::Resultados);
  servicos_->ExecutaModal(ajuda);
}

}  // namespace quorvant::ui
