#pragma once
// Hourly global irradiation from the hourly clearness indices, and its beam, diffuse
// and ground-reflected parts on the collector surface and on the extra surfaces.
#include <cstdint>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"
#include "core/veltar_ini.h"
#include "generation/controle_geracao.h"
#include "generation/modelos_geracao.h"

namespace quorvant {

// The collector surface of a run: slope and azimuth as the incidence formula takes
// them (radians; InclinacaoComSinal and AzimuteComSinal), ground albedo (fraction).
struct SuperficieColetora {
  double inclinacao = 0;
  double azimute = 0;
  double albedo = 0.2;
};

// One value per hour of the N years, exactly as a reader of Nanos.RGH, Nanos.RGD and
// Nanos.RGI gets them back from the text (reals parsed from their written digits).
struct HorasGeradas {
  std::vector<float> glo;                     // Nanos.RGH
  std::vector<float> etrh, dir, dif;          // Nanos.RGD
  std::vector<float> tiltRad;                 // Nanos.RGI
  std::vector<double> cosAng, cosTz;          // Nanos.RGI
  std::vector<int16_t> tiltDir, tiltDif, tiltAlb;  // Nanos.RGI
};

// Writes Nanos.RGH, Nanos.RGI, Nanos.RGD (dados) and one Mult<j>.MAI per extra
// surface (Projeto/DadosClima), and returns the values written. KtHorario: 24 indices
// per day for N years; latitude in radians. Fails when a file cannot be written or
// when cancelled (then no file of this step replaces an existing one).
// `difuso` chooses the direct/diffuse split; the BRL split draws its variability from
// its own stream seeded with `sementeDifusa`, so the other steps' draws do not move.
Resultado<HorasGeradas> ComponentesHorarias(const std::vector<int16_t>& KtHorario, float latitude, int anos,
                                            const SuperficieColetora& superficie, const SuperficiesExtras& extras,
                                            const PastaPrograma& pasta, const EtapaProgresso& etapa = {},
                                            ModeloDifuso difuso = ModeloDifuso::Padrao, uint64_t sementeDifusa = 0);

}  // namespace quorvant
