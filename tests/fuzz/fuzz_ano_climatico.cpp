// The climate-year file (DadosClima.met or any file opened in the results window): the
// loader, then what the program does with a loaded year: the tables and their exports,
// the statistics of the year, the year on local time for the outside formats, and the
// re-orientation, whose file must load again.
#include <cmath>
#include <span>

#include "apoio_fuzz.h"
#include "formatos/ano_hora_local.h"
#include "formatos/escrita_epw.h"
#include "generation/formato_numerico.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/reorienta_ano_climatico.h"
#include "results/exportacao.h"
#include "results/medias_ano.h"
#include "results/qualidade_ano.h"
#include "results/registros_clima.h"
#include "results/tabelas_resultados.h"

namespace {

bool Entre(double v, double minimo, double maximo) { return std::isfinite(v) && v >= minimo && v <= maximo; }

void ExigeFaixas(const quorvant::DadosAnoClimatico& d) {
  for (int i = 0; i < quorvant::kHorasPorAno; ++i) {
    const auto k = static_cast<size_t>(i);
    FUZZ_EXIGE(Entre(d.serie_ano[k], -32768, 32767) && Entre(d.serie_mes[k], 1, 12) && Entre(d.serie_dia[k], 1, 31));
    for (double v : {d.serie_etrh[k], d.serie_glo[k], d.serie_dir[k], d.serie_dif[k]}) FUZZ_EXIGE(Entre(v, 0, 2000));
    for (double v : {d.serie_tiltrad[k], static_cast<double>(d.serie_tiltdir[k]),
                     static_cast<double>(d.serie_tiltdif[k]), static_cast<double>(d.serie_tiltalb[k])})
      FUZZ_EXIGE(Entre(v, 0, 32767));
    FUZZ_EXIGE(Entre(d.serie_modif[k], 0, 1.01) && Entre(d.serie_cosang[k], -1, 1) && Entre(d.serie_costz[k], -1, 1));
    FUZZ_EXIGE(Entre(d.serie_temp10[k], -900, 700));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace quorvant;
  auto lido = LeAnoClimaticoDoTexto(fuzz::Texto(dados, tamanho), 1);
  if (!lido) return 0;
  DadosAnoClimatico& ano = *lido;
  ExigeFaixas(ano);
  // One header rule for every reader of the year: a position is a number within range,
  // the tilt unsigned, and the header writes back as it reads.
  const CabecalhoAno& c = ano.cabecalho;
  FUZZ_EXIGE(std::isfinite(c.latitudeGraus) && std::fabs(c.latitudeGraus) <= 90);
  FUZZ_EXIGE(std::isfinite(c.longitudeGraus) && std::fabs(c.longitudeGraus) <= 180);
  FUZZ_EXIGE(c.superficie.inclinacaoGraus >= 0 && c.anos >= 1);

  const TabelasResultados tabelas = CalculaTabelas(ano);
  (void)TextoExportacaoHoraria(tabelas, c);
  (void)TextoExportacaoDiaria(tabelas, c);
  for (int s = 0; s < 6; ++s) (void)MediasDiariasMensais(ano, static_cast<SerieRadiacao>(s));
  FUZZ_EXIGE(AvaliaAno(RegistrosDoAno(ano)));

  const std::vector<HoraLocal> horas = ConverteParaHoraLocal(std::span(&ano, 1), 1, -23.5, 46.6, -3);
  LocalFormato local;
  local.nome = c.nome;
  local.latitude = -23.5;
  local.longitude = 46.6;
  local.fuso = -3;
  (void)TextoEpw(horas, local, {});

  double beta = 0.5;
  const std::filesystem::path destino = fuzz::PastaDoAlvo() / "DadosClima.met";
  if (ReorientaAnoClimatico(ano, beta, 0.3, 0.2, destino)) FUZZ_EXIGE(ler_dados_veltar(destino));
  return 0;
}
