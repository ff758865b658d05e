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
