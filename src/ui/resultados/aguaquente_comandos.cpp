// The results window's buttons: change city, change parameters, open, save a copy, the
// monthly bar chart, the year's quality and help.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <cmath>

#include "core/arquivo_atomico.h"
#include "core/unidades.h"
#include "generation/formato_numerico.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/modelos_geracao.h"
#include "generation/normais_ano.h"
#include "generation/reorienta_ano_climatico.h"
#include "results/leitura_valor.h"
#include "ui/comum/ajuda.h"
#include "ui/comum/cursor_ocupado.h"
#include "ui/resultados/aguaquente.h"
#include "ui/resultados/janela_barras.h"
#include "ui/resultados/janela_parametros.h"
#include "ui/resultados/janela_qualidade.h"

namespace quorvant::ui {

namespace {
QString PastaDadosClima(const EstadoPrograma& estado) {
  return QString::fromStdString(estado.pasta.Caminho("Projeto/DadosClima").string());
}
}  // namespace

void Aguaquente::AlterarCidade() {
  // The window flow shows the main window; a year it generates comes back through
  // CarregaAno.
  emit MudarCidade();
}

void Aguaquente::AlterarParametros() {
  JanelaParametros dialogo(estado_, dados_->cabecalho, !deu_erro_, servicos_,
                          [this](const Superficie& s) { return ReorientaAno(s); }, this);
  servicos_->ExecutaModal(dialogo);
}

Status Aguaquente::ReorientaAno(const Superficie& superficie) {
  const std::filesystem::path destino = estado_.ArquivoClimaPadrao();
  // The loaded year's record, read before the year may be rewritten in place.
  const auto registroAnterior = LeRegistroModelos(estado_.ArquivoClima);
  const auto normaisAnteriores = LeNormaisAno(estado_.ArquivoClima);
  double beta = static_cast<float>(superficie.inclinacaoGraus) * kGrausParaRad;
  const double gama = static_cast<float>(superficie.azimuteGraus) * kGrausParaRad;
  // Worked on a copy, so a failure leaves the loaded year untouched.
  DadosAnoClimatico copia = *dados_;
  Status feito = Sucesso();
  {
    CursorOcupado ocupado;
    feito = ReorientaAnoClimatico(copia, beta, gama, estado_.AlbedoSolo, destino);
  }
  if (!feito) return feito;
  // The rewritten year keeps the record of the models the loaded one was made with.
  Status registro =
      registroAnterior ? GravaRegistroModelos(destino, *registroAnterior) : Status(Falha(registroAnterior.erro()));
  if (registro) registro = GravaNormaisAno(destino, normaisAnteriores.value_or(NormaisDoAno{}));
  if (!registro)
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, "Alterar", QString::fromStdString(registro.erro()));
  *dados_ = std::move(copia);
  estado_.AzimuteSuperficie = gama;
  estado_.InclinacaoSuperficie = std::fabs(beta);
  estado_.ArquivoClima = destino.string();
  fusoArquivo_.reset();
  paisArquivo_.clear();
  setWindowTitle("Quorvant 2");
  // The window now shows the program's own file, with the header it wrote.
  MostraRotulos(RotulosDoCabecalho(dados_->cabecalho));
  PlotaGrafico();
  return Sucesso();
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
  JanelaBarras janela(*dados_, estado_.pasta, servicos_, this);
  servicos_->ExecutaModal(janela);
}

void Aguaquente::Qualidade() {
  JanelaQualidade janela(*dados_, EntradasDoLocal(estado_.LocalidadeAtual, dados_->cabecalho), servicos_, this);
  servicos_->ExecutaModal(janela);
}

void Aguaquente::MostraAjuda() {
  JanelaAjuda ajuda(this, JanelaAjuda::Pagina::Resultados);
  servicos_->ExecutaModal(ajuda);
}

}  // namespace quorvant::ui
