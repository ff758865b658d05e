// The bar-chart window's export and tables buttons, and what it shows for checks.
#include <QBarSeries>
#include <QBarSet>
#include <QBarCategoryAxis>
#include <QValueAxis>

#include "results/exportacao.h"
#include "ui/comum/cursor_ocupado.h"
#include "ui/resultados/janela_barras.h"
#include "ui/resultados/janela_tabelas.h"

namespace quorvant::ui {

// Runs the tables dialog modally through servicos_ and returns when it closes. plano_ is whatever
// the last fill recorded, so right after opening the tables show the tilted plane.
void JanelaBarras::MostraTabelas() {
  // The tables show direct and diffuse on the plane the bars show.
  JanelaTabelas tabelas(dados_, plano_, this);
  servicos_->ExecutaModal(tabelas);
}

// Asks for two file names in turn, hourly then daily. Cancelling either dialog stops before
// anything is written. Each chosen name is remembered as the dialogs' folder before the write. A
// failed write shows its error and no success message.
void JanelaBarras::Exportar() {
  const QString pasta = PastaInicialDialogos(QString::fromStdString(pasta_.Caminho("Projeto/DadosClima").string()));
  const QString local = QString::fromUtf8(dados_.cabecalho.nome);
  const QString filtro = QString::fromLatin1(kFiltroArquivosDat);
  // A name typed without an extension gets the ".dat" the filter names.
  const auto comExtensao = [](const std::optional<QString>& nome) -> std::optional<QString> {
    if (!nome) return std::nullopt;
    return QString::fromStdString(NomeComExtensaoExportacao(nome->toStdString()));
  };
  const auto horaria = comExtensao(servicos_->Salvar(
      this, "Escolha um nome para o arquivo da Irradiação Horária Média ...", pasta, "Horaria - " + local, filtro));
  if (!horaria) return;
  LembraPastaDialogos(*horaria);
  const auto diaria =
      comExtensao(servicos_->Salvar(this, "Escolha um nome para o arquivo da Irradiação Diária em Média Mensal ...",
                                    PastaInicialDialogos(pasta), "Diaria - " + local, filtro));
  if (!diaria) return;
  LembraPastaDialogos(*diaria);
  // The immediately called lambda ends the CursorOcupado object's lifetime right after the write,
  // before either message is shown.
  const Status gravado = [&] {
    CursorOcupado ocupado;
    return ExportaResultados(dados_, std::filesystem::path(horaria->toStdString()),
                             std::filesystem::path(diaria->toStdString()));
  }();
  if (!gravado) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, "Exportação",
                        QString::fromStdString("Exportação não realizada: " + gravado.erro()));
    return;
  }
  // The folder named is the one the hourly file went to.
  const std::filesystem::path pastaHoraria = std::filesystem::path(horaria->toStdString()).parent_path();
  servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, "Exportação Concluída",
                      QString::fromStdString(MensagemExportacao(pastaHoraria, horaria->toStdString(),
                                                                diaria->toStdString())));
}

int JanelaBarras::NumeroSeries() const { return static_cast<int>(barras_->count()); }

// Series numbers are 1-based. Out of range, this gives an empty vector, and the next two functions
// give an invalid colour or an empty name.
std::vector<double> JanelaBarras::Valores(int serie) const {
  std::vector<double> v;
  if (serie < 1 || serie > NumeroSeries()) return v;
  const QBarSet* s = barras_->barSets().at(serie - 1);
  for (int i = 0; i < s->count(); ++i) v.push_back(s->at(i));
  return v;
}

QColor JanelaBarras::CorDaSerie(int serie) const {
  if (serie < 1 || serie > NumeroSeries()) return {};
  return barras_->barSets().at(serie - 1)->color();
}

QString JanelaBarras::NomeDaSerie(int serie) const {
  if (serie < 1 || serie > NumeroSeries()) return {};
  return barras_->barSets().at(serie - 1)->label();
}

QStringList JanelaBarras::RotulosLinhas() const { return eixoLinhas_->categories(); }
double JanelaBarras::EscalaMinima() const { return eixoValores_->min(); }
double JanelaBarras::EscalaMaxima() const { return eixoValores_->max(); }
// The number of major divisions is the tick count minus one. For example, the 9 ticks of the fixed
// monthly scale give 8.
int JanelaBarras::DivisoesPrincipais() const { return eixoValores_->tickCount() - 1; }

}  // namespace quorvant::ui
