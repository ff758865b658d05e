"""Reads the INMET climatological normals 1991-2020 that the station database keeps
beside the design's tables: wind, wind direction, sea-level pressure, dew point,
humidity at the three synoptic hours, cloudiness and precipitation.

Each workbook (stations/raw/inmet_ncb_1991_2020/Normal-Climatologica-<X>.xlsx) has three
title rows and then one row per station: code, name, state, twelve months and the year
(URHORA: three hours per month). A missing value is "-". Stations are matched by code.
Read with Debian's python3-openpyxl.
"""
from dados_comum import caminho_fonte

PASTA = ("stations", "raw", "inmet_ncb_1991_2020")

# (column prefix in the database, workbook, hour index for URHORA or None, factor)
# The workbooks publish cloudiness as a fraction (0.1 .. 0.9) although their title says
# tenths; the database keeps tenths of sky (0..10).
GRANDEZAS = [
    ("PontoOrvalho", "TORV", None, 1),
    ("Vento", "VENTIN", None, 1),
    ("DirecaoVento", "VTDIRRES", None, 1),
    ("PressaoNivelMar", "PNMM", None, 1),
    ("Nebulosidade", "NEB", None, 10),
    ("Precipitacao", "PREC", None, 1),
    ("Umidade12UTC", "URHORA", 0, 1),
    ("Umidade18UTC", "URHORA", 1, 1),
    ("Umidade24UTC", "URHORA", 2, 1),
]


def _numero(v):
    return float(v) if isinstance(v, (int, float)) and not isinstance(v, bool) else None


def le_planilha(fontes, nome, hora):
    """{code: [12 values or None]} of one workbook; `hora` picks 12, 18 or 24 UTC."""
    import openpyxl
    arquivo = caminho_fonte(fontes, *PASTA, "Normal-Climatologica-%s.xlsx" % nome)
    livro = openpyxl.load_workbook(arquivo, read_only=True, data_only=True)
    try:
        dados = {}
        for linha in livro.worksheets[0].iter_rows(values_only=True):
            codigo = linha[0] if linha else None
            if isinstance(codigo, str) and codigo.strip().isdigit():
                codigo = int(codigo.strip())
            if not isinstance(codigo, (int, float)) or isinstance(codigo, bool):
                continue  # title, header and hour rows
            if hora is None:
                meses = linha[3:15]
            else:
                meses = [linha[3 + 3 * m + hora] for m in range(12)]
            dados[str(int(codigo))] = [_numero(v) for v in meses]
        return dados
    finally:
        livro.close()


def le_normais(fontes):
    """{prefix: {code: [12 values or None]}} with every factor applied (exact in decimal
    text: the product is rounded to one decimal more than the source has)."""
    planilhas = {}
    normais = {}
    for prefixo, nome, hora, fator in GRANDEZAS:
        chave = (nome, hora)
        if chave not in planilhas:
            planilhas[chave] = le_planilha(fontes, nome, hora)
        normais[prefixo] = {
            codigo: [None if v is None else round(v * fator, 2) for v in vals]
            for codigo, vals in planilhas[chave].items()
        }
    return normais
