-- Station database dados/pvdata2.db.
-- Every table is keyed by the station name "Estação". Names are compared without regard
-- to ASCII letter case (COLLATE NOCASE), and each table has its own unique index on the
-- name: SQLite index names are shared by the whole database, so each index carries its
-- table's name after "Estação_".
-- Positions are degrees (latitude south negative, longitude west positive); the monthly
-- values are kWh/m² per day (Radiacao), °C (Temperatura*) and whole percent
-- (UmidadeRelativa). Insolacao and Nebulosidade are only checked for a row per station.
-- The stations are listed in the row order of relacao.

CREATE TABLE relacao (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  latitude REAL,
  longitude REAL
);
CREATE UNIQUE INDEX "Estação_relacao" ON relacao ("Estação");

CREATE TABLE Radiacao (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  Janeiro REAL, Fevereiro REAL, "Março" REAL, Abril REAL, Maio REAL, Junho REAL,
  Julho REAL, Agosto REAL, Setembro REAL, Outubro REAL, Novembro REAL, Dezembro REAL
);
CREATE UNIQUE INDEX "Estação_Radiacao" ON Radiacao ("Estação");

CREATE TABLE TemperaturaMaxima (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  Janeiro REAL, Fevereiro REAL, "Março" REAL, Abril REAL, Maio REAL, Junho REAL,
  Julho REAL, Agosto REAL, Setembro REAL, Outubro REAL, Novembro REAL, Dezembro REAL
);
CREATE UNIQUE INDEX "Estação_TemperaturaMaxima" ON TemperaturaMaxima ("Estação");

CREATE TABLE TemperaturaMedia (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  Janeiro REAL, Fevereiro REAL, "Março" REAL, Abril REAL, Maio REAL, Junho REAL,
  Julho REAL, Agosto REAL, Setembro REAL, Outubro REAL, Novembro REAL, Dezembro REAL
);
CREATE UNIQUE INDEX "Estação_TemperaturaMedia" ON TemperaturaMedia ("Estação");

CREATE TABLE TemperaturaMinima (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  Janeiro REAL, Fevereiro REAL, "Março" REAL, Abril REAL, Maio REAL, Junho REAL,
  Julho REAL, Agosto REAL, Setembro REAL, Outubro REAL, Novembro REAL, Dezembro REAL
);
CREATE UNIQUE INDEX "Estação_TemperaturaMinima" ON TemperaturaMinima ("Estação");

CREATE TABLE UmidadeRelativa (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  Janeiro INTEGER, Fevereiro INTEGER, "Março" INTEGER, Abril INTEGER, Maio INTEGER, Junho INTEGER,
  Julho INTEGER, Agosto INTEGER, Setembro INTEGER, Outubro INTEGER, Novembro INTEGER, Dezembro INTEGER
);
CREATE UNIQUE INDEX "Estação_UmidadeRelativa" ON UmidadeRelativa ("Estação");

CREATE TABLE Insolacao (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  Janeiro REAL, Fevereiro REAL, "Março" REAL, Abril REAL, Maio REAL, Junho REAL,
  Julho REAL, Agosto REAL, Setembro REAL, Outubro REAL, Novembro REAL, Dezembro REAL
);
CREATE UNIQUE INDEX "Estação_Insolacao" ON Insolacao ("Estação");

CREATE TABLE Nebulosidade (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  Janeiro REAL, Fevereiro REAL, "Março" REAL, Abril REAL, Maio REAL, Junho REAL,
  Julho REAL, Agosto REAL, Setembro REAL, Outubro REAL, Novembro REAL, Dezembro REAL
);
CREATE UNIQUE INDEX "Estação_Nebulosidade" ON Nebulosidade ("Estação");

-- The other monthly normals of a station and its altitude and WMO/INMET code, one row
-- per station (a station may have none). A column "<Grandeza>_<Mês>" holds one month;
-- NULL is a value not known (a zero is a real wind or rain). Units: PontoOrvalho °C,
-- Vento m/s at 10 m, DirecaoVento degrees from north (resultant direction),
-- PressaoNivelMar hPa, Nebulosidade tenths of sky (0..10), Precipitacao mm per month,
-- Umidade12UTC/18UTC/24UTC relative humidity, %, at those synoptic hours; Altitude m.
-- Older databases may lack this table: the program then reads no such values.
CREATE TABLE NormaisComplementares (
  "Estação" TEXT NOT NULL COLLATE NOCASE,
  Altitude REAL,
  CodigoOMM TEXT,
  PontoOrvalho_Janeiro REAL, PontoOrvalho_Fevereiro REAL, "PontoOrvalho_Março" REAL, PontoOrvalho_Abril REAL, PontoOrvalho_Maio REAL, PontoOrvalho_Junho REAL,
  PontoOrvalho_Julho REAL, PontoOrvalho_Agosto REAL, PontoOrvalho_Setembro REAL, PontoOrvalho_Outubro REAL, PontoOrvalho_Novembro REAL, PontoOrvalho_Dezembro REAL,
  Vento_Janeiro REAL, Vento_Fevereiro REAL, "Vento_Março" REAL, Vento_Abril REAL, Vento_Maio REAL, Vento_Junho REAL,
  Vento_Julho REAL, Vento_Agosto REAL, Vento_Setembro REAL, Vento_Outubro REAL, Vento_Novembro REAL, Vento_Dezembro REAL,
  DirecaoVento_Janeiro REAL, DirecaoVento_Fevereiro REAL, "DirecaoVento_Março" REAL, DirecaoVento_Abril REAL, DirecaoVento_Maio REAL, DirecaoVento_Junho REAL,
  DirecaoVento_Julho REAL, DirecaoVento_Agosto REAL, DirecaoVento_Setembro REAL, DirecaoVento_Outubro REAL, DirecaoVento_Novembro REAL, DirecaoVento_Dezembro REAL,
  PressaoNivelMar_Janeiro REAL, PressaoNivelMar_Fevereiro REAL, "PressaoNivelMar_Março" REAL, PressaoNivelMar_Abril REAL, PressaoNivelMar_Maio REAL, PressaoNivelMar_Junho REAL,
  PressaoNivelMar_Julho REAL, PressaoNivelMar_Agosto REAL, PressaoNivelMar_Setembro REAL, PressaoNivelMar_Outubro REAL, PressaoNivelMar_Novembro REAL, PressaoNivelMar_Dezembro REAL,
  Nebulosidade_Janeiro REAL, Nebulosidade_Fevereiro REAL, "Nebulosidade_Março" REAL, Nebulosidade_Abril REAL, Nebulosidade_Maio REAL, Nebulosidade_Junho REAL,
  Nebulosidade_Julho REAL, Nebulosidade_Agosto REAL, Nebulosidade_Setembro REAL, Nebulosidade_Outubro REAL, Nebulosidade_Novembro REAL, Nebulosidade_Dezembro REAL,
  Precipitacao_Janeiro REAL, Precipitacao_Fevereiro REAL, "Precipitacao_Março" REAL, Precipitacao_Abril REAL, Precipitacao_Maio REAL, Precipitacao_Junho REAL,
  Precipitacao_Julho REAL, Precipitacao_Agosto REAL, Precipitacao_Setembro REAL, Precipitacao_Outubro REAL, Precipitacao_Novembro REAL, Precipitacao_Dezembro REAL,
  Umidade12UTC_Janeiro REAL, Umidade12UTC_Fevereiro REAL, "Umidade12UTC_Março" REAL, Umidade12UTC_Abril REAL, Umidade12UTC_Maio REAL, Umidade12UTC_Junho REAL,
  Umidade12UTC_Julho REAL, Umidade12UTC_Agosto REAL, Umidade12UTC_Setembro REAL, Umidade12UTC_Outubro REAL, Umidade12UTC_Novembro REAL, Umidade12UTC_Dezembro REAL,
  Umidade18UTC_Janeiro REAL, Umidade18UTC_Fevereiro REAL, "Umidade18UTC_Março" REAL, Umidade18UTC_Abril REAL, Umidade18UTC_Maio REAL, Umidade18UTC_Junho REAL,
  Umidade18UTC_Julho REAL, Umidade18UTC_Agosto REAL, Umidade18UTC_Setembro REAL, Umidade18UTC_Outubro REAL, Umidade18UTC_Novembro REAL, Umidade18UTC_Dezembro REAL,
  Umidade24UTC_Janeiro REAL, Umidade24UTC_Fevereiro REAL, "Umidade24UTC_Março" REAL, Umidade24UTC_Abril REAL, Umidade24UTC_Maio REAL, Umidade24UTC_Junho REAL,
  Umidade24UTC_Julho REAL, Umidade24UTC_Agosto REAL, Umidade24UTC_Setembro REAL, Umidade24UTC_Outubro REAL, Umidade24UTC_Novembro REAL, Umidade24UTC_Dezembro REAL
);
CREATE UNIQUE INDEX "Estação_NormaisComplementares" ON NormaisComplementares ("Estação");
