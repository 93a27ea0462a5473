#!/usr/bin/env python3
"""Writes the spectroscopy reference lists and the experiment list from the tables below.

    python3 tools/gen_spectra.py build/release/tools/msfragmass   (made by the normal build)

Output (data/dats/datfiles/atomdata/, Windows-1252, CR LF; a "\\" line before each record
and one after the last):
  noirdata.dat, enirdata.dat   IR bands: assignment, empty, comment, eight lower/upper pairs
  nomsfrag.dat, enmsfrag.dat   fragment ions: formula, mass, empty, assignment, five empty
  nohnmr.dat, enhnmr.dat       1H shifts: assignment, comment, tolerance, 45 shifts, empty
  nocnmr.dat, encnmr.dat       13C shifts, as the 1H lists
  spectral.dat                 experiments: name, formula, tolerance count, empty, MS, IR,
                               empty, 1H, 13C, ten empty lines

Each "no" and "en" pair holds the same records in the same order; the texts are written for
this program. Every fragment mass is the one the program's MS fragment editor computes for
the formula: the helper above prints it with the program's own formula parser. The sources of
the figures are named in data/SOURCES.md and in the record comments. Python 3 standard
library only.
"""
import os
import subprocess
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "dats", "datfiles", "atomdata")

UCLA = "UCLA WebSpectra"
OWL = "UMass OWL"
CUB = "CU Boulder"
UCSC = "UCSC IR tables"
WIKI = "Wikipedia IR table"
EPST = "Encycl. Phys. Sci. Tech."

# IR bands: (English assignment, Norwegian assignment, English note, Norwegian note, source,
# ranges as (lower, upper) in cm-1).
IR = [
    ("Alkyl C-H stretch", "Alkyl C-H strekk", "medium or strong", "middels eller sterk", UCLA, [(2850, 2950)]),
    ("Alkane C-H stretch and bend", "Alkan C-H strekk og b\u00f8y", "medium to strong", "middels til sterk", OWL,
     [(2850, 2980), (1450, 1470), (1360, 1400)]),
    ("Alkane C-H bend", "Alkan C-H b\u00f8y", "medium", "middels", CUB, [(1450, 1470)]),
    ("Alkane CH3 rock", "Alkan CH3 vipp", "medium", "middels", CUB, [(1350, 1370)]),
    ("Long chain CH2 rock", "Lang kjede CH2 vipp", "medium", "middels", CUB, [(720, 725)]),
    ("Alkene =C-H stretch", "Alken =C-H strekk", "medium", "middels", UCLA, [(3010, 3100)]),
    ("Alkene C=C stretch", "Alken C=C strekk", "variable", "variabel", UCLA, [(1620, 1680)]),
    ("Alkene =C-H bend", "Alken =C-H b\u00f8y", "strong", "sterk", CUB, [(650, 1000)]),
    ("Alkene", "Alken", "C-H stretch, C=C stretch, C-H bend", "C-H strekk, C=C strekk, C-H b\u00f8y", CUB,
     [(3010, 3100), (1620, 1680), (650, 1000)]),
    ("cis-Disubstituted alkene C-H bend", "cis-Disubstituert alken C-H b\u00f8y", "strong", "sterk", WIKI,
     [(670, 700)]),
    ("Trisubstituted alkene C-H bend", "Trisubstituert alken C-H b\u00f8y", "strong to medium",
     "sterk til middels", WIKI, [(800, 840)]),
    ("Terminal alkyne C-H stretch", "Terminalt alkyn C-H strekk", "narrow, strong", "smal, sterk", CUB,
     [(3270, 3330)]),
    ("Alkyne C-C triple bond stretch", "Alkyn C-C trippelbinding strekk", "variable", "variabel", UCLA,
     [(2100, 2260)]),
    ("Terminal alkyne", "Terminalt alkyn", "C-H stretch, triple bond stretch, C-H bend",
     "C-H strekk, trippelbinding strekk, C-H b\u00f8y", CUB + ", " + WIKI, [(3270, 3330), (2100, 2140), (610, 700)]),
    ("Disubstituted alkyne triple bond", "Disubstituert alkyn trippelbinding", "very weak", "sv\u00e6rt svak",
     WIKI, [(2190, 2260)]),
    ("Aromatic C-H stretch", "Aromatisk C-H strekk", "medium", "middels", CUB, [(3000, 3100)]),
    ("Aromatic C-C ring stretch", "Aromatisk C-C ringstrekk", "medium", "middels", CUB, [(1585, 1600), (1400, 1500)]),
    ("Aromatic C-H out-of-plane bend", "Aromatisk C-H b\u00f8y ut av planet", "strong", "sterk", CUB, [(675, 900)]),
    ("Aromatic ring", "Aromatisk ring", "C-H stretch, ring stretch, C-H bend", "C-H strekk, ringstrekk, C-H b\u00f8y",
     CUB, [(3000, 3100), (1585, 1600), (1400, 1500), (675, 900)]),
    ("Monosubstituted benzene", "Monosubstituert benzen", "two strong bands", "to sterke b\u00e5nd", WIKI,
     [(700, 750), (690, 710)]),
    ("meta-Disubstituted benzene", "meta-Disubstituert benzen", "two strong bands", "to sterke b\u00e5nd", WIKI,
     [(750, 800), (860, 900)]),
    ("para-Disubstituted benzene", "para-Disubstituert benzen", "strong", "sterk", WIKI, [(800, 860)]),
    ("Alcohol/phenol O-H stretch", "Alkohol/fenol O-H strekk", "broad, strong", "bred, sterk", UCLA, [(3200, 3550)]),
    ("Free O-H stretch", "Fri O-H strekk", "strong, sharp", "sterk, skarp", CUB, [(3610, 3640)]),
    ("Alcohol C-O stretch", "Alkohol C-O strekk", "strong", "sterk", OWL, [(1030, 1150)]),
    ("Alcohol", "Alkohol", "O-H stretch, C-O stretch", "O-H strekk, C-O strekk", OWL, [(3300, 3650), (1030, 1150)]),
    ("Phenol", "Fenol", "O-H stretch, ring stretch", "O-H strekk, ringstrekk", CUB,
     [(3200, 3500), (1585, 1600), (1400, 1500)]),
    ("C-O stretch", "C-O strekk", "alcohols, acids, esters, ethers", "alkoholer, syrer, estere, etere", CUB,
     [(1000, 1320)]),
    ("Ether C-O stretch", "Eter C-O strekk", "very strong", "sv\u00e6rt sterk", OWL, [(1100, 1140)]),
    ("Dialkyl ether", "Dialkyleter", "C-H stretch, C-O stretch", "C-H strekk, C-O strekk", OWL,
     [(2850, 2980), (1100, 1140)]),
    ("Aldehyde C-H stretch", "Aldehyd C-H strekk", "medium", "middels", CUB, [(2695, 2830)]),
    ("Saturated aldehyde C=O stretch", "Mettet aldehyd C=O strekk", "strong", "sterk", CUB, [(1720, 1740)]),
    ("Aldehyde", "Aldehyd", "C-H stretch, C=O stretch", "C-H strekk, C=O strekk", OWL, [(2720, 2740), (1720, 1735)]),
    ("Conjugated aldehyde or ketone C=O", "Konjugert aldehyd eller keton C=O", "strong", "sterk", CUB,
     [(1665, 1710)]),
    ("Saturated ketone C=O stretch", "Mettet keton C=O strekk", "very strong", "sv\u00e6rt sterk", OWL,
     [(1705, 1725)]),
    ("Ketone C=O stretch", "Keton C=O strekk", "strong", "sterk", UCLA, [(1680, 1750)]),
    ("Carbonyl C=O stretch", "Karbonyl C=O strekk", "strong, all carbonyls", "sterk, alle karbonyler", CUB,
     [(1665, 1760)]),
    ("Carboxylic acid O-H stretch", "Karboksylsyre O-H strekk", "broad", "bred", CUB, [(2500, 3300)]),
    ("Carboxylic acid C=O stretch", "Karboksylsyre C=O strekk", "strong, saturated acids",
     "sterk, mettede syrer", UCSC, [(1700, 1725)]),
    ("Carboxylic acid O-H bend", "Karboksylsyre O-H b\u00f8y", "medium", "middels", CUB, [(910, 950)]),
    ("Carboxylic acid", "Karboksylsyre", "O-H stretch, C=O stretch, O-H bend", "O-H strekk, C=O strekk, O-H b\u00f8y",
     CUB + ", " + UCSC + ", " + EPST, [(2500, 3300), (1680, 1725), (910, 950)]),
    ("Carboxylic acid dimer C=O", "Karboksylsyredimer C=O", "strong", "sterk", EPST, [(1680, 1720)]),
    ("Carboxylate ion", "Karboksylation", "two strong bands", "to sterke b\u00e5nd", EPST, [(1540, 1650), (1360, 1450)]),
    ("Saturated ester C=O stretch", "Mettet ester C=O strekk", "strong", "sterk", OWL, [(1735, 1750)]),
    ("Ester C-O-C stretch", "Ester C-O-C strekk", "very strong", "sv\u00e6rt sterk", OWL, [(1180, 1290)]),
    ("Ester", "Ester", "C=O stretch, C-O-C stretch", "C=O strekk, C-O-C strekk", OWL, [(1735, 1750), (1180, 1290)]),
    ("Unsaturated ester C=O stretch", "Umettet ester C=O strekk", "alpha,beta-unsaturated",
     "alfa,beta-umettet", CUB, [(1715, 1730)]),
    ("gamma-Lactone C=O", "gamma-Lakton C=O", "strong", "sterk", EPST, [(1740, 1795)]),
    ("Acid chloride C=O stretch", "Syreklorid C=O strekk", "strong", "sterk", OWL, [(1790, 1810)]),
    ("Anhydride C=O stretch", "Anhydrid C=O strekk", "two bands", "to b\u00e5nd", UCSC, [(1800, 1850), (1740, 1790)]),
    ("Cyclic anhydride C=O", "Syklisk anhydrid C=O", "two bands", "to b\u00e5nd", EPST, [(1845, 1870), (1750, 1800)]),
    ("Open-chain anhydride C=O", "\u00c5pen anhydrid C=O", "two bands", "to b\u00e5nd", EPST,
     [(1770, 1825), (1715, 1755)]),
    ("Carbamate C=O", "Karbamat C=O", "strong", "sterk", EPST, [(1683, 1740)]),
    ("CH2 next to C=O", "CH2 ved C=O", "medium", "middels", EPST, [(1405, 1440)]),
    ("Amide C=O stretch", "Amid C=O strekk", "strong", "sterk", UCLA, [(1630, 1690)]),
    ("Amide N-H stretch", "Amid N-H strekk", "medium, broad", "middels, bred", OWL, [(3380, 3540)]),
    ("Amide", "Amid", "N-H stretch, C=O stretch", "N-H strekk, C=O strekk", OWL, [(3380, 3540), (1640, 1680)]),
    ("Amine N-H stretch", "Amin N-H strekk", "medium", "middels", UCLA, [(3300, 3500)]),
    ("Primary amine N-H bend", "Prim\u00e6rt amin N-H b\u00f8y", "medium", "middels", CUB, [(1580, 1650)]),
    ("Aliphatic amine C-N stretch", "Alifatisk amin C-N strekk", "medium", "middels", CUB, [(1020, 1250)]),
    ("Aromatic amine C-N stretch", "Aromatisk amin C-N strekk", "strong", "sterk", CUB, [(1250, 1335)]),
    ("Amine N-H wag", "Amin N-H vipp", "strong, broad", "sterk, bred", CUB, [(665, 910)]),
    ("Primary aliphatic amine", "Prim\u00e6rt alifatisk amin", "N-H stretch, N-H bend, C-N stretch, N-H wag",
     "N-H strekk, N-H b\u00f8y, C-N strekk, N-H vipp", UCLA + ", " + CUB,
     [(3300, 3500), (1580, 1650), (1020, 1250), (665, 910)]),
    ("Primary aromatic amine", "Prim\u00e6rt aromatisk amin", "N-H stretch, N-H bend, C-N stretch",
     "N-H strekk, N-H b\u00f8y, C-N strekk", UCLA + ", " + CUB, [(3300, 3500), (1580, 1650), (1250, 1335)]),
    ("Nitrile C-N triple bond stretch", "Nitril C-N trippelbinding strekk", "variable", "variabel", CUB,
     [(2210, 2260)]),
    ("Nitro compound N-O stretch", "Nitroforbindelse N-O strekk", "asymmetric and symmetric",
     "asymmetrisk og symmetrisk", CUB, [(1475, 1550), (1290, 1360)]),
    ("Thiol S-H stretch", "Tiol S-H strekk", "weak", "svak", UCSC, [(2550, 2600)]),
    ("Alkyl chloride C-Cl stretch", "Alkylklorid C-Cl strekk", "medium", "middels", CUB, [(550, 850)]),
    ("Alkyl bromide C-Br stretch", "Alkylbromid C-Br strekk", "medium", "middels", CUB, [(515, 690)]),
    ("Alkyl halide CH2X wag", "Alkylhalogenid CH2X vipp", "medium", "middels", CUB, [(1150, 1300)]),
    ("Chloroalkane", "Kloralkan", "C-Cl stretch, C-H wag", "C-Cl strekk, C-H vipp", CUB, [(550, 850), (1150, 1300)]),
]

# Fragment ions: (formula as the parser reads it, English assignment, Norwegian assignment).
# Halogen fragments name their isotope, since average chlorine and bromine masses fall between
# the peaks a spectrum shows.
MS = [
    ("CH3+", "methyl, loss of 15 from M", "metyl, tap av 15 fra M"),
    ("C2H5+", "ethyl", "etyl"),
    ("C3H7+", "propyl or isopropyl", "propyl eller isopropyl"),
    ("C4H9+", "butyl", "butyl"),
    ("C5H11+", "pentyl", "pentyl"),
    ("C6H13+", "hexyl", "heksyl"),
    ("C2H3+", "vinyl CH2=CH+ (alkenes)", "vinyl CH2=CH+ (alkener)"),
    ("C3H5+", "allyl CH2=CHCH2+ (alkenes)", "allyl CH2=CHCH2+ (alkener)"),
    ("C3H3+", "C3H3+ (aromatics)", "C3H3+ (aromater)"),
    ("C4H3+", "C4H3+ (aromatics)", "C4H3+ (aromater)"),
    ("C5H5+", "C5H5+ (aromatics, weak)", "C5H5+ (aromater, svak)"),
    ("C6H5+", "phenyl", "fenyl"),
    ("C7H7+", "tropylium/benzyl (alkylbenzenes)", "tropylium/benzyl (alkylbenzener)"),
    ("C8H9+", "C8H9+ (alkylbenzenes)", "C8H9+ (alkylbenzener)"),
    ("C6H5CO+", "benzoyl (aryl ketones)", "benzoyl (arylketoner)"),
    ("C6H6+", "benzene molecular ion", "benzen molekylion"),
    ("C7H8+", "toluene molecular ion", "toluen molekylion"),
    ("CH2Cl[35]+", "CH2=Cl+ (chlorides, 35Cl)", "CH2=Cl+ (klorider, 35Cl)"),
    ("CH2Cl[37]+", "CH2=Cl+ (chlorides, 37Cl)", "CH2=Cl+ (klorider, 37Cl)"),
    ("CH2Br[79]+", "CH2=Br+ (bromides, 79Br)", "CH2=Br+ (bromider, 79Br)"),
    ("CH2Br[81]+", "CH2=Br+ (bromides, 81Br)", "CH2=Br+ (bromider, 81Br)"),
    ("Cl[35]+", "chlorine 35", "klor 35"),
    ("Cl[37]+", "chlorine 37", "klor 37"),
    ("Br[79]+", "bromine 79", "brom 79"),
    ("Br[81]+", "bromine 81", "brom 81"),
    ("I+", "iodine (iodides)", "jod (jodider)"),
    ("CCl[35]+", "CCl+ (chloromethanes)", "CCl+ (klormetaner)"),
    ("CHCl[35]2+", "CHCl2+ (chloroform, dichloromethane)", "CHCl2+ (kloroform, diklormetan)"),
    ("CHCl[35]Cl[37]+", "CHCl2+ with one 37Cl", "CHCl2+ med en 37Cl"),
    ("CCl[35]3+", "CCl3+ (chloroform, tetrachloromethane)", "CCl3+ (kloroform, tetraklormetan)"),
    ("CHCl[35]3+", "chloroform molecular ion", "kloroform molekylion"),
    ("CH2OH+", "CH2=OH+ (primary alcohols)", "CH2=OH+ (prim\u00e6re alkoholer)"),
    ("CH3CHOH+", "CH3CH=OH+ (alcohols)", "CH3CH=OH+ (alkoholer)"),
    ("(CH3)2COH+", "(CH3)2C=OH+ (alcohols)", "(CH3)2C=OH+ (alkoholer)"),
    ("OH+", "hydroxyl", "hydroksyl"),
    ("H2O+", "water", "vann"),
    ("CH3OCH2+", "CH2=OCH3+ (ethers)", "CH2=OCH3+ (etere)"),
    ("C2H5OCH2+", "CH2=OC2H5+ (ethers)", "CH2=OC2H5+ (etere)"),
    ("CH3O+", "methoxy (methyl esters)", "metoksy (metylestere)"),
    ("C2H5O+", "ethoxy (ethyl esters)", "etoksy (etylestere)"),
    ("CH2NH2+", "CH2=NH2+ (primary amines)", "CH2=NH2+ (prim\u00e6re aminer)"),
    ("CH3CHNH2+", "CH3CH=NH2+ (amines)", "CH3CH=NH2+ (aminer)"),
    ("CHO+", "formyl HCO+ (aldehydes)", "formyl HCO+ (aldehyder)"),
    ("CH3CO+", "acetyl (methyl ketones, acetates)", "acetyl (metylketoner, acetater)"),
    ("C2H5CO+", "propanoyl (ethyl ketones)", "propanoyl (etylketoner)"),
    ("CH2CHCO+", "CH2CH=C=O+ (ketones)", "CH2CH=C=O+ (ketoner)"),
    ("COOH+", "carboxyl (carboxylic acids)", "karboksyl (karboksylsyrer)"),
    ("C2H4O2+", "CH2=C(OH)2+ (acids) or acetic acid molecular ion",
     "CH2=C(OH)2+ (syrer) eller eddiksyre molekylion"),
    ("COOCH3+", "CO2CH3+ (methyl esters)", "CO2CH3+ (metylestere)"),
    ("CO+", "carbon monoxide", "karbonmonoksid"),
    ("CO2+", "carbon dioxide", "karbondioksid"),
    ("N2+", "nitrogen (air)", "nitrogen (luft)"),
    ("O2+", "oxygen (air)", "oksygen (luft)"),
    ("Ar+", "argon (air)", "argon (luft)"),
    ("NO+", "nitrogen monoxide", "nitrogenmonoksid"),
    ("NO2+", "nitro group", "nitrogruppe"),
    ("CH2CN+", "CH2CN+ (nitriles)", "CH2CN+ (nitriler)"),
    ("CH2SH+", "CH2=SH+ (thiols)", "CH2=SH+ (tioler)"),
    ("SH+", "SH+ (thiols)", "SH+ (tioler)"),
    ("CH4O+", "methanol molecular ion", "metanol molekylion"),
    ("C2H6O+", "ethanol molecular ion", "etanol molekylion"),
    ("C3H6O+", "acetone molecular ion", "aceton molekylion"),
    ("C4H8O2+", "ethyl acetate molecular ion", "etylacetat molekylion"),
    ("C4H10O+", "diethyl ether molecular ion", "dietyleter molekylion"),
    ("C2H3N+", "acetonitrile molecular ion", "acetonitril molekylion"),
    ("C[13]H3+", "methyl with 13C", "metyl med 13C"),
    ("C[13]O+", "carbon monoxide with 13C", "karbonmonoksid med 13C"),
    ("CH3C[13]O+", "acetyl with 13C in C=O", "acetyl med 13C i C=O"),
    ("CD3+", "trideuteromethyl", "trideuterometyl"),
]

GOTTLIEB = "Gottlieb et al., J. Org. Chem. 62 (1997) 7512"

# Solvent shifts in CDCl3 (Gottlieb et al.): (English name, Norwegian name, 1H shifts, 13C shifts).
SOLVENTS = [
    ("Water", "Vann", [1.56], []),
    ("Acetic acid", "Eddiksyre", [2.10], [175.99, 20.81]),
    ("Acetone", "Aceton", [2.17], [207.07, 30.92]),
    ("Acetonitrile", "Acetonitril", [2.10], [116.43, 1.89]),
    ("Benzene", "Benzen", [7.36], [128.37]),
    ("tert-Butyl alcohol", "tert-Butylalkohol", [1.28], [69.15, 31.25]),
    ("Chloroform", "Kloroform", [7.26], [77.36]),
    ("Cyclohexane", "Sykloheksan", [1.43], [26.94]),
    ("1,2-Dichloroethane", "1,2-Dikloretan", [3.73], [43.50]),
    ("Dichloromethane", "Diklormetan", [5.30], [53.52]),
    ("Diethyl ether", "Dietyleter", [1.21, 3.48], [15.20, 65.91]),
    ("Diglyme", "Diglym", [3.65, 3.57, 3.39], [59.01, 70.51, 71.90]),
    ("1,2-Dimethoxyethane", "1,2-Dimetoksyetan", [3.40, 3.55], [59.08, 71.84]),
    ("Dimethylformamide", "Dimetylformamid", [8.02, 2.96, 2.88], [162.62, 36.50, 31.45]),
    ("1,4-Dioxane", "1,4-Dioksan", [3.71], [67.14]),
    ("Ethanol", "Etanol", [1.25, 3.72, 1.32], [18.41, 58.28]),
    ("Ethyl acetate", "Etylacetat", [2.05, 4.12, 1.26], [21.04, 171.36, 60.49, 14.19]),
    ("Ethylene glycol", "Etylenglykol", [3.76], [63.79]),
    ("Hexane", "Heksan", [0.88, 1.26], [14.14, 22.70, 31.64]),
    ("HMPA", "HMPA", [2.65], [36.87]),
    ("Methanol", "Metanol", [3.49, 1.09], [50.41]),
    ("Nitromethane", "Nitrometan", [4.33], [62.50]),
    ("Pentane", "Pentan", [0.88, 1.27], [14.08, 22.38, 34.16]),
    ("2-Propanol", "2-Propanol", [1.22, 4.04], [25.14, 64.50]),
    ("Pyridine", "Pyridin", [8.62, 7.29, 7.68], [149.90, 123.75, 135.96]),
    ("Tetrahydrofuran", "Tetrahydrofuran", [3.76, 1.85], [67.97, 25.62]),
    ("Toluene", "Toluen", [2.36, 7.17, 7.25], [21.46, 137.89, 129.07, 128.26, 125.33]),
    ("Triethylamine", "Trietylamin", [1.03, 2.53], [11.61, 46.25]),
]

UWI = "Univ. of the West Indies (Mona) NMR charts"
CUBN = "CU Boulder proton NMR table"
CPP = "Cal Poly Pomona 13C table"
UCLAC = "UCLA 13C table"
MAINE = "Univ. of Maine NMR table"
CRC13C = "CRC Handbook 13C table"

# Group records: (English, Norwegian, source, low, high); stored as the centre with the
# half-width as tolerance.
H_GROUPS = [
    ("Alkyl RCH3", "Alkyl RCH3", UWI, 0.8, 1.0),
    ("Alkyl RCH2CH3", "Alkyl RCH2CH3", UWI, 1.2, 1.4),
    ("Alkyl R3CH", "Alkyl R3CH", UWI, 1.4, 1.7),
    ("Allylic R2C=CRCH3", "Allylisk R2C=CRCH3", UWI, 1.6, 1.9),
    ("Benzylic ArCH3", "Benzylisk ArCH3", UWI, 2.2, 2.5),
    ("Alkyl chloride RCH2Cl", "Alkylklorid RCH2Cl", UWI, 3.6, 3.8),
    ("Alkyl bromide RCH2Br", "Alkylbromid RCH2Br", UWI, 3.4, 3.6),
    ("Alkyl iodide RCH2I", "Alkyljodid RCH2I", UWI, 3.1, 3.3),
    ("Alkyl fluoride HC-F", "Alkylfluorid HC-F", CUBN, 4.0, 4.5),
    ("Ether ROCH2R", "Eter ROCH2R", UWI, 3.3, 3.9),
    ("Alcohol HOCH2R", "Alkohol HOCH2R", UWI, 3.3, 4.0),
    ("Ester RCOO-CH", "Ester RCOO-CH", CUBN, 3.7, 4.1),
    ("Ester HC-COOR", "Ester HC-COOR", CUBN, 2.0, 2.2),
    ("Acid HC-COOH", "Syre HC-COOH", CUBN, 2.0, 2.6),
    ("Ketone RCOCH3", "Keton RCOCH3", UWI, 2.1, 2.6),
    ("Carbonyl compounds HC-C=O", "Karbonylforbindelser HC-C=O", CUBN, 2.0, 2.7),
    ("Aldehyde RCHO", "Aldehyd RCHO", CUBN, 9.0, 10.0),
    ("Vinylic R2C=CH2", "Vinylisk R2C=CH2", UWI, 4.6, 5.0),
    ("Vinylic R2C=CRH", "Vinylisk R2C=CRH", UWI, 5.2, 5.7),
    ("Conjugated vinylic C=C-H", "Konjugert vinylisk C=C-H", CUBN, 5.5, 7.5),
    ("Aromatic ArH", "Aromatisk ArH", CUBN, 6.0, 8.5),
    ("Acetylenic RC-CH", "Acetylenisk RC-CH", UWI, 2.5, 3.1),
    ("Alcohol hydroxyl ROH", "Alkohol hydroksyl ROH", UWI, 0.5, 6.0),
    ("Phenolic ArOH", "Fenolisk ArOH", UWI, 4.5, 7.7),
    ("Carboxylic RCOOH", "Karboksylsyre RCOOH", UWI, 10.0, 13.0),
    ("Amino RNH2", "Amino RNH2", UWI, 1.0, 5.0),
    ("Amide RNHC(=O)R", "Amid RNHC(=O)R", CUBN, 5.0, 8.5),
    ("Enolic C=C-OH", "Enolisk C=C-OH", CUBN, 15.0, 17.0),
]

C_GROUPS = [
    ("Primary alkyl R-CH3", "Prim\u00e6r alkyl R-CH3", CPP, 10, 30),
    ("Secondary alkyl R-CH2-R", "Sekund\u00e6r alkyl R-CH2-R", CPP, 15, 55),
    ("Tertiary or quaternary alkyl", "Terti\u00e6r eller kvatern\u00e6r alkyl", CPP, 20, 60),
    ("C-I", "C-I", CPP, 0, 40),
    ("C-Br", "C-Br", CPP, 25, 65),
    ("C-N", "C-N", CPP, 40, 60),
    ("C-Cl", "C-Cl", CPP, 35, 80),
    ("C-O", "C-O", CPP, 40, 80),
    ("Ether O-C", "Eter O-C", UCLAC, 60, 90),
    ("Alkyne C", "Alkyn C", CPP, 65, 90),
    ("Alkene C", "Alken C", CPP, 100, 150),
    ("Aromatic ring C", "Aromatisk ring C", CPP, 110, 170),
    ("Nitrile C-N", "Nitril C-N", CRC13C, 115, 125),
    ("Amide C=O", "Amid C=O", UWI, 150, 180),
    ("Acid or ester C=O", "Syre eller ester C=O", UWI, 160, 185),
    ("Aldehyde or ketone C=O", "Aldehyd eller keton C=O", UWI, 182, 215),
    ("Ketone R2CO", "Keton R2CO", MAINE, 205, 215),
]

H_TOLERANCE = "0.05"
C_TOLERANCE = "0.5"

# Experiments: (name, formula, MS, IR, 1H, 13C); the tolerance count is computed (below). MS: main peaks of the
# electron-impact spectra (NIST Chemistry WebBook); IR: main bands of the liquids (NIST
# Chemistry WebBook, SDBS); shifts: Gottlieb et al. in CDCl3.
EXPERIMENTS = [
    ("Ethanol", "C2H6O", "46 45 31 29 27", "3350 2970 1050", "1.25 3.72 1.32", "18.41 58.28"),
    ("Acetone", "C3H6O", "58 43 15", "1715 1360 1220", "2.17", "30.92 207.07"),
    ("Ethyl acetate", "C4H8O2", "88 73 70 61 45 43 29", "1740 1240 1047", "2.05 4.12 1.26",
     "21.04 171.36 60.49 14.19"),
    ("Toluene", "C7H8", "92 91 65 39", "3030 2920 1605 1495 730 695", "2.36 7.17 7.25",
     "21.46 137.89 129.07 128.26 125.33"),
    ("Acetic acid", "C2H4O2", "60 45 43 15", "3000 1715 1290 935", "2.10", "20.81 175.99"),
    ("Methanol", "CH4O", "32 31 29 15", "3330 2945 2835 1030", "3.49 1.09", "50.41"),
    ("Diethyl ether", "C4H10O", "74 59 45 31 29", "2975 2870 1120", "1.21 3.48", "15.20 65.91"),
    ("Acetonitrile", "C2H3N", "41 40 39 38", "2943 2254 1376 1041", "2.10", "1.89 116.43"),
    ("Benzene", "C6H6", "78 77 52 51 50 39", "3035 1478 1036 674", "7.36", "128.37"),
    ("Chloroform", "CHCl[35]3", "118 117 85 83 47", "3020 1215 760", "7.26", "77.36"),
]


ELECTRON_MASS = 0.000548579909  # u (CODATA 2018)


def tolerance(mass):
    """The tolerance count of an experiment, in electron masses: the smallest multiple of 50,
    and at least 200, that reaches from the formula's average mass to its nominal molecular-ion
    peak, so that the enumeration finds the molecular ion the spectrum lists."""
    need = abs(mass - round(mass)) / ELECTRON_MASS
    count = 200
    while count < need:
        count += 50
    return str(count)


def number(v):
    text = ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)
    return text


def write(name, records):
    path = os.path.join(OUT, name)
    with open(path, "wb") as f:
        for record in records:
            f.write(b"\\\r\n")
            for line in record:
                f.write(line.encode("cp1252") + b"\r\n")
        f.write(b"\\\r\n")


def ir_records(english):
    records = []
    for en, no, note_en, note_no, source, ranges in IR:
        lines = [en if english else no, "", "%s (%s)" % (note_en if english else note_no, source)]
        for i in range(8):
            lo, hi = ranges[i] if i < len(ranges) else ("", "")
            lines += [str(lo), str(hi)]
        records.append(lines)
    return records


def nmr_record(assignment, comment, tolerance, shifts):
    lines = [assignment, comment, tolerance]
    lines += [number(s) for s in shifts] + [""] * (45 - len(shifts))
    lines.append("")
    return lines


def nmr_records(english, carbon):
    records = []
    for en, no, source, lo, hi in (C_GROUPS if carbon else H_GROUPS):
        centre = (lo + hi) / 2.0
        half = (hi - lo) / 2.0
        records.append(nmr_record(en if english else no, ("range %s-%s ppm (%s)" if english else
                                  "omr\u00e5de %s-%s ppm (%s)") % (number(lo), number(hi), source),
                                  number(half if isinstance(half, float) else half), [centre]))
    for en, no, h, c in SOLVENTS:
        shifts = c if carbon else h
        if not shifts:
            continue
        records.append(nmr_record("%s (CDCl3)" % (en if english else no), GOTTLIEB,
                                  C_TOLERANCE if carbon else H_TOLERANCE, shifts))
    return records


def ms_records(english, masses):
    return [[f, masses[f], "", en if english else no] + [""] * 5 for f, en, no in MS]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    formulas = [f for f, _, _ in MS] + [e[1] for e in EXPERIMENTS]
    run = subprocess.run([sys.argv[1]], input="\n".join(formulas) + "\n", capture_output=True, text=True,
                         check=True)
    masses = dict(zip(formulas, run.stdout.split()))
    bad = [f for f in formulas if masses.get(f, "ERROR") == "ERROR"]
    if bad:
        sys.exit("the formula parser refuses: %s" % ", ".join(bad))
    for prefix, english in (("no", False), ("en", True)):
        write(prefix + "irdata.dat", ir_records(english))
        write(prefix + "msfrag.dat", ms_records(english, masses))
        write(prefix + "hnmr.dat", nmr_records(english, False))
        write(prefix + "cnmr.dat", nmr_records(english, True))
    write("spectral.dat", [[n, f, tolerance(float(masses[f])), "", ms, ir, "", h, c] + [""] * 10
                           for n, f, ms, ir, h, c in EXPERIMENTS])


if __name__ == "__main__":
    main()
