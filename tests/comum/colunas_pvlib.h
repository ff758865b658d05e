#pragma once
// The 35 data columns of an EPW line as pvlib.iotools.read_epw names them, in file order
// (its public column list), for the tests that read exported files the way it does.
#include <array>

namespace quorvant::teste {

inline constexpr std::array<const char*, 35> kColunasPvlib = {
    "year", "month", "day", "hour", "minute", "data_source_unct", "temp_air", "temp_dew", "relative_humidity",
    "atmospheric_pressure", "etr", "etrn", "ghi_infrared", "ghi", "dni", "dhi", "global_hor_illum",
    "direct_normal_illum", "diffuse_horizontal_illum", "zenith_luminance", "wind_direction", "wind_speed",
    "total_sky_cover", "opaque_sky_cover", "visibility", "ceiling_height", "present_weather_observation",
    "present_weather_codes", "precipitable_water", "aerosol_optical_depth", "snow_depth",
    "days_since_last_snowfall", "albedo", "liquid_precipitation_depth", "liquid_precipitation_quantity"};

}  // namespace quorvant::teste
