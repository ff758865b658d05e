// The main window's handlers of the manual entry: store, delete, and fill the entry's
// boxes from the grids or from the stations.
#include <QApplication>
#include <QPushButton>

#include "sites/banco_estacoes.h"
#include "sites/entrada_manual.h"
#include "sites/estimativa.h"
#include "sites/matrizes.h"
#include "ui/cursor_ocupado.h"
#include "ui/manual/rad_manual.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/principal.h"

namespace quorvant::ui {

void Principal::GuardaEstacao(const tRad& registro) {
  Status st = Sucesso();
  {
    CursorOcupado ocupado;
    const bool existente = EhEstacaoExistente(estado_.NumEstacoes, registro.nome, estado_.LocalidadeAtual.nome);
    estado_.LocalidadeAtual = registro;
    const auto banco = CaminhoBancoEstacoes(estado_.pasta);
    st = existente ? SubstituiEstacao(banco, registro) : GravaEstacao(banco, registro);
    if (st && existente && estacaoDoLocal_ > 0 &&
        static_cast<std::size_t>(estacaoDoLocal_) <= estado_.Estacoes.size()) {
      // The site picked on the map is that station of the list: the list follows it.
      estado_.Estacoes[static_cast<std::size_t>(estacaoDoLocal_ - 1)] = registro;
    }
    if (st && !existente) {
      st = CarregaEstacoes(estado_, matrizes_, estados_.Aberto());
      estacaoDoLocal_ = 0;
      mapa_->update();
    }
    RedesenhaGraficosBasicos();
    AcertaInformacoes();
    mapa_->update();
  }
  if (!st) InformaFalha(st.erro());
}

void Principal::ApagaEstacao(const QString& nome) {
  Status st = Sucesso();
  {
    CursorOcupado ocupado;
    st = ApagaEstacaoBanco(CaminhoBancoEstacoes(estado_.pasta), nome.toStdString());
    if (st) st = CarregaEstacoes(estado_, matrizes_, estados_.Aberto());
    estacaoDoLocal_ = 0;
    mapa_->update();
  }
  if (!st) InformaFalha(st.erro());
}

void Principal::ImportaMapas() {
  const auto lat = LeCoordenada(fmanual_->tLatitude()->text().toStdString(), true);
  const auto lon = LeCoordenada(fmanual_->tLongitude()->text().toStdString(), false);
  if (!lat || !lon) return;  // the entry checked them before asking
  tRad valores;
  ValoresMatrizPonto(matrizes_, static_cast<float>(*lat), static_cast<float>(*lon), valores);
  fmanual_->PreencheValores(valores);
}

void Principal::ImportaInterpolacao() {
  auto posicao =
      LeCoordenadas(fmanual_->tLatitude()->text().toStdString(), fmanual_->tLongitude()->text().toStdString());
  if (!posicao) return;
  fmanual_->PreencheValores(InterpolaLocalidade(EstacoesCarregadas(estado_), posicao->first, posicao->second));
}

}  // namespace quorvant::ui
