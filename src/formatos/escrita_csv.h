#pragma once
// A plain CSV of the year for scripts and spreadsheets.
#include <span>
#include <string>

#include "formatos/ano_hora_local.h"
#include "formatos/local_formato.h"

namespace quorvant {

// Column line of the plain CSV (units in the names); "URel_pct" is added at the end when
// the monthly humidity is known.
inline constexpr const char* kColunasCsv =
    "inicio,GLO_Wh_m2,DIR_Wh_m2,DIF_Wh_m2,DNI_Wh_m2,ETRH_Wh_m2,TiltRad_Wh_m2,TiltDIR_Wh_m2,TiltDIF_Wh_m2,"
    "TiltAlb_Wh_m2,Temp_C";

// Columns added after Temp_C when the hourly complementary values are given
// (OpcoesEscrita::clima): dew point, relative humidity, station pressure (hPa), wind
// speed and direction (degrees from north), total and opaque sky cover (tenths),
// horizontal infrared (Wh/m²), and rain (mm) when the rain normal is known.
inline constexpr const char* kColunasCsvComplementares =
    "TOrvalho_C,URel_pct,Pressao_hPa,Vento_m_s,DirVento_graus,CobTotal_decimos,CobOpaca_decimos,IV_Wh_m2";

// UTF-8 text, one header row (kColunasCsv), then one row per clock hour of every year
// given, in order. `inicio` is the hour's start as ISO 8601 local standard time with
// its offset ("2001-01-01T00:00-03:00"); year k of the run is 2000 + k and every year
// has 365 days (no 29 February, even in 2004). Irradiations in Wh/m² with one decimal:
// GLO = DIR + DIF, DIR = DNI · cos z (cos z at the middle of the hour), ETRH the
// extraterrestrial horizontal irradiation, the Tilt columns on the collector surface
// (total, beam, diffuse, ground-reflected); temperature in °C at the middle of the
// hour; URel_pct the month's relative humidity. Lines end in CR LF.
std::string TextoCsv(std::span<const HoraLocal> horas, const LocalFormato& local, const OpcoesEscrita& opcoes);

// "-03:00" for −3, "+00:00" for 0.
std::string DeslocamentoIso(int fuso);

}  // namespace quorvant
