// The main window's handlers of the manual entry: store, delete, and fill the entry's
// boxes from the grids or from the stations.
#include <QApplication>
#include <QPushButton>

#include "formatos/medidos_arquivo.h"
#include "results/estacao_medida.h"
#include "sites/avisos_local.h"
#include "sites/contornos_estados.h"
#include "sites/entrada_manual.h"
#include "sites/estimativa.h"
#include "sites/matrizes.h"
#include "ui/comum/cursor_ocupado.h"
#include "ui/manual/rad_manual.h"
#include "ui/mapa/escolha_local.h"
#include "ui/principal.h"

namespace quorvant::ui {

void Principal::GuardaEstacao(const tRad& registro) {
  Status st = Sucesso();
  {
    CursorOcupado ocupado;
    st = escolha_->GuardaEstacao(registro);
    RedesenhaGraficosBasicos();  // all six charts, the tilted one recomputed
  }
  if (!st) InformaFalha(st.erro());
}

void Principal::ApagaEstacao(const QString& nome) {
  Status st = Sucesso();
  {
    CursorOcupado ocupado;
    st = escolha_->ApagaEstacao(nome.toStdString());
  }
  if (!st) InformaFalha(st.erro());
}

void Principal::ImportaMapas() {
  const auto lat = LeCoordenada(fmanual_->tLatitude()->text().toStdString(), true);
  const auto lon = LeCoordenada(fmanual_->tLongitude()->text().toStdString(), false);
  if (!lat || !lon) return;  // the entry checked them before asking
  auto posicao =
      LeCoordenadas(fmanual_->tLatitude()->text().toStdString(), fmanual_->tLongitude()->text().toStdString());
  if (!posicao) return;
  tRad valores;
  ValoresMatrizPonto(escolha_->matrizes(), static_cast<float>(*lat), static_cast<float>(*lon), valores);
  // The grids hold no other normals: those come from the stations, as for a grid pick.
  valores.latitude = posicao->first;
  valores.longitude = posicao->second;
  CompletaNormais(valores, EstacoesCarregadas(estado_));
  fmanual_->PreencheValores(valores);
}

void Principal::ImportaInterpolacao() {
  auto posicao =
      LeCoordenadas(fmanual_->tLatitude()->text().toStdString(), fmanual_->tLongitude()->text().toStdString());
  if (!posicao) return;
  fmanual_->PreencheValores(InterpolaLocalidade(EstacoesCarregadas(estado_), posicao->first, posicao->second));
}

void Principal::ImportaArquivo() {
  const auto arquivo =
      contexto_.mensagens.Abrir(fmanual_, "Importar arquivo", QString(), "Anos medidos (*.epw *.csv);;Todos os arquivos (*)");
  if (!arquivo) return;
  // A file without a position (the plain CSV) takes the one in the boxes.
  const auto lat = LeCoordenada(fmanual_->tLatitude()->text().toStdString(), true);
  const auto lon = LeCoordenada(fmanual_->tLongitude()->text().toStdString(), false);
  const Resultado<tRad> registro = [&] {
    CursorOcupado ocupado;
    return RegistroDoArquivo(std::filesystem::path(arquivo->toStdString()), lat, lon);
  }();
  if (!registro) {
    contexto_.mensagens.Informa(fmanual_, "Importar arquivo", QString::fromStdString(registro.erro()),
                                IconeMensagem::Informacao);
    return;
  }
  // The database holds Brazil's stations: one from elsewhere is taken only knowingly.
  if (const auto contornos = CarregaContornos(estado_.pasta, contexto_.pastaExecutaveis)) {
    if (const auto fora = AvisoEstacaoForaDoBrasil(*contornos, *registro)) {
      const QString pergunta = QString::fromStdString(*fora) +
                               "\n\nPreencher a entrada manual com este local assim mesmo? \"Incluir\" o gravaria "
                               "no banco de dados.";
      if (!contexto_.mensagens.Pergunta(fmanual_, "Importar arquivo", pergunta, IconeMensagem::Informacao)) return;
    }
  }
  fmanual_->PreencheRegistro(*registro);
}

}  // namespace quorvant::ui
