#pragma once
// The climate-year file's hourly record and the climate-year data set in memory.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generation/cabecalho_ano.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

// One hourly line of a climate-year file; a writer fills one instance per line.
struct classLinha {
  int16_t Year = 0;
  uint8_t Month = 0;
  uint8_t Day = 0;
  uint8_t Hour = 0;
  int16_t ETRH = 0;
  int16_t GLO = 0;
  int16_t DIR = 0;
  int16_t DIF = 0;
  int16_t TiltRad = 0;
  float Modif = 0;
  float CosAng = 0;
  float CosTz = 0;
  int16_t Temp10 = 0;
};

// Column lines of the two file variants.
inline constexpr const char* kColunasGerado =
    "Year,Month,Day,Hour,ETRH,GLO,DIR,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb";
inline constexpr const char* kColunasReorientado =
    "Year,Month,Day,Hour,ETRH,GLO,DIRETA,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb";

// One loaded climate year (the first 8760 records of a file) and its header. Plain
// data: whoever loads it owns it. Index i is the hour of the year, 0..8759.
struct DadosAnoClimatico {
  DadosAnoClimatico();

  std::vector<float> serie_ano, serie_mes, serie_dia, serie_hora;
  std::vector<double> serie_etrh, serie_glo, serie_dir, serie_dif, serie_tiltrad;
  std::vector<float> serie_modif;
  std::vector<double> serie_cosang, serie_costz;
  std::vector<float> serie_temp10, serie_tiltdir, serie_tiltdif, serie_tiltalb;
  // Work arrays of the re-orientation.
  std::vector<float> serie_dir_incl, serie_dif_incl, serie_alb_incl, serie_modif_calc;

  CabecalhoAno cabecalho;
};

// How a header line writes the tilt: as given (a generated year) or signed by the
// latitude, negative south of the equator and 0 on it (a re-oriented year).
enum class SinalInclinacao { ComoDada, DaLatitude };

// Header line "Num_anos=..,Nome=..,Azimute=..,Inclinação=..,Latitude=..,Longitude=.."
// (UTF-8; written in Latin-1), the numbers by TextoNumeroCabecalho. The name is cleaned
// by NomeSeguroCabecalho, so the header always splits into six fields.
std::string LinhaCabecalho(const CabecalhoAno& cabecalho, SinalInclinacao sinal);

// Appends one record of the generated variant: the 13 fields of `linha`, then the
// beam, diffuse and ground-reflected irradiation on the surface.
void AnexaLinhaGerada(std::string& saida, const classLinha& linha, int16_t tiltDir, int16_t tiltDif,
                      int16_t tiltAlb);

// A site name made safe for the comma-separated header: commas become ";" and
// double quotes become "'", line breaks become blanks.
std::string NomeSeguroCabecalho(std::string nome);

}  // namespace quorvant
