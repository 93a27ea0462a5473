#!/usr/bin/env python3
"""Writes the molecular calculator's formula lists from one table.

    python3 tools/gen_molclc.py

One row per compound: Norwegian (bokmål) name, English name, formula in the notation the
formula parser accepts (groups in () or [], hydrate water after "*", a trailing charge such
as "SO4-2" or "NH4+", "e-" for the electron). Both files get the same compounds in the same
order, so entry k of the Norwegian list and entry k of the English list name one formula.

Output: data/dats/datfiles/atomdata/nomolclc.dat and enmolclc.dat, Windows-1252, CR LF.
Each record is a line holding "\\" alone and nine field lines: line 2 the name, line 6 the
formula, the others empty; one more "\\" line closes the file.

Names and formulas are standard chemical nomenclature, written for this program.
Python 3 standard library only.
"""
import os
import sys

# (Norwegian name, English name, formula), grouped; the lists keep this order.
COMPOUNDS = [
    # Elements as they occur as substances
    ("Hydrogen", "Hydrogen", "H2"),
    ("Deuterium", "Deuterium", "D2"),
    ("Oksygen", "Oxygen", "O2"),
    ("Ozon", "Ozone", "O3"),
    ("Nitrogen", "Nitrogen", "N2"),
    ("Fluor", "Fluorine", "F2"),
    ("Klor", "Chlorine", "Cl2"),
    ("Brom", "Bromine", "Br2"),
    ("Jod", "Iodine", "I2"),
    ("Hvitt fosfor", "White phosphorus", "P4"),
    ("Svovel", "Sulfur", "S8"),

    # Water, hydrides and other simple molecules
    ("Vann", "Water", "H2O"),
    ("Tungtvann", "Heavy water", "D2O"),
    ("Hydrogenperoksid", "Hydrogen peroxide", "H2O2"),
    ("Ammoniakk", "Ammonia", "NH3"),
    ("Hydrazin", "Hydrazine", "N2H4"),
    ("Hydrogensulfid", "Hydrogen sulfide", "H2S"),
    ("Fosfin", "Phosphine", "PH3"),
    ("Silan", "Silane", "SiH4"),
    ("Natriumhydrid", "Sodium hydride", "NaH"),
    ("Natriumborhydrid", "Sodium borohydride", "NaBH4"),
    ("Litiumaluminiumhydrid", "Lithium aluminium hydride", "LiAlH4"),
    ("Karbondisulfid", "Carbon disulfide", "CS2"),
    ("Fosgen (karbonylklorid)", "Phosgene (carbonyl chloride)", "COCl2"),
    ("Silisiumkarbid", "Silicon carbide", "SiC"),
    ("Kalsiumkarbid", "Calcium carbide", "CaC2"),
    ("Magnesiumnitrid", "Magnesium nitride", "Mg3N2"),
    ("Natriumazid", "Sodium azide", "NaN3"),

    # Oxides and peroxides
    ("Karbonmonoksid", "Carbon monoxide", "CO"),
    ("Karbondioksid", "Carbon dioxide", "CO2"),
    ("Nitrogenmonoksid", "Nitrogen monoxide", "NO"),
    ("Nitrogendioksid", "Nitrogen dioxide", "NO2"),
    ("Dinitrogenoksid (lystgass)", "Dinitrogen oxide (laughing gas)", "N2O"),
    ("Dinitrogentetroksid", "Dinitrogen tetroxide", "N2O4"),
    ("Dinitrogenpentoksid", "Dinitrogen pentoxide", "N2O5"),
    ("Svoveldioksid", "Sulfur dioxide", "SO2"),
    ("Svoveltrioksid", "Sulfur trioxide", "SO3"),
    ("Fosfor(V)oksid", "Phosphorus(V) oxide", "P4O10"),
    ("Silisiumdioksid", "Silicon dioxide", "SiO2"),
    ("Natriumoksid", "Sodium oxide", "Na2O"),
    ("Natriumperoksid", "Sodium peroxide", "Na2O2"),
    ("Magnesiumoksid", "Magnesium oxide", "MgO"),
    ("Kalsiumoksid (brent kalk)", "Calcium oxide (quicklime)", "CaO"),
    ("Bariumoksid", "Barium oxide", "BaO"),
    ("Aluminiumoksid", "Aluminium oxide", "Al2O3"),
    ("Titandioksid", "Titanium dioxide", "TiO2"),
    ("Krom(III)oksid", "Chromium(III) oxide", "Cr2O3"),
    ("Mangan(IV)oksid", "Manganese(IV) oxide", "MnO2"),
    ("Jern(II)oksid", "Iron(II) oxide", "FeO"),
    ("Jern(III)oksid", "Iron(III) oxide", "Fe2O3"),
    ("Jern(II,III)oksid (magnetitt)", "Iron(II,III) oxide (magnetite)", "Fe3O4"),
    ("Kobber(I)oksid", "Copper(I) oxide", "Cu2O"),
    ("Kobber(II)oksid", "Copper(II) oxide", "CuO"),
    ("Sinkoksid", "Zinc oxide", "ZnO"),
    ("Sølvoksid", "Silver oxide", "Ag2O"),
    ("Kvikksølv(II)oksid", "Mercury(II) oxide", "HgO"),
    ("Tinn(IV)oksid", "Tin(IV) oxide", "SnO2"),
    ("Bly(II)oksid", "Lead(II) oxide", "PbO"),
    ("Bly(IV)oksid", "Lead(IV) oxide", "PbO2"),

    # Inorganic acids
    ("Hydrogenfluorid (flussyre)", "Hydrogen fluoride (hydrofluoric acid)", "HF"),
    ("Hydrogenklorid (saltsyre)", "Hydrogen chloride (hydrochloric acid)", "HCl"),
    ("Hydrogenbromid", "Hydrogen bromide", "HBr"),
    ("Hydrogenjodid", "Hydrogen iodide", "HI"),
    ("Hydrogencyanid (blåsyre)", "Hydrogen cyanide (prussic acid)", "HCN"),
    ("Svovelsyre", "Sulfuric acid", "H2SO4"),
    ("Svovelsyrling", "Sulfurous acid", "H2SO3"),
    ("Salpetersyre", "Nitric acid", "HNO3"),
    ("Salpetersyrling", "Nitrous acid", "HNO2"),
    ("Fosforsyre", "Phosphoric acid", "H3PO4"),
    ("Karbonsyre", "Carbonic acid", "H2CO3"),
    ("Borsyre", "Boric acid", "H3BO3"),
    ("Perklorsyre", "Perchloric acid", "HClO4"),
    ("Klorsyre", "Chloric acid", "HClO3"),
    ("Hypoklorsyrling", "Hypochlorous acid", "HClO"),
    ("Kromsyre", "Chromic acid", "H2CrO4"),

    # Hydroxides
    ("Litiumhydroksid", "Lithium hydroxide", "LiOH"),
    ("Natriumhydroksid", "Sodium hydroxide", "NaOH"),
    ("Kaliumhydroksid", "Potassium hydroxide", "KOH"),
    ("Magnesiumhydroksid", "Magnesium hydroxide", "Mg(OH)2"),
    ("Kalsiumhydroksid (lesket kalk)", "Calcium hydroxide (slaked lime)", "Ca(OH)2"),
    ("Bariumhydroksid", "Barium hydroxide", "Ba(OH)2"),
    ("Aluminiumhydroksid", "Aluminium hydroxide", "Al(OH)3"),
    ("Jern(III)hydroksid", "Iron(III) hydroxide", "Fe(OH)3"),
    ("Kobber(II)hydroksid", "Copper(II) hydroxide", "Cu(OH)2"),

    # Halides
    ("Litiumklorid", "Lithium chloride", "LiCl"),
    ("Natriumfluorid", "Sodium fluoride", "NaF"),
    ("Natriumklorid", "Sodium chloride", "NaCl"),
    ("Natriumbromid", "Sodium bromide", "NaBr"),
    ("Natriumjodid", "Sodium iodide", "NaI"),
    ("Kaliumklorid", "Potassium chloride", "KCl"),
    ("Kaliumbromid", "Potassium bromide", "KBr"),
    ("Kaliumjodid", "Potassium iodide", "KI"),
    ("Ammoniumklorid (salmiakk)", "Ammonium chloride (sal ammoniac)", "NH4Cl"),
    ("Magnesiumklorid", "Magnesium chloride", "MgCl2"),
    ("Kalsiumfluorid", "Calcium fluoride", "CaF2"),
    ("Kalsiumklorid", "Calcium chloride", "CaCl2"),
    ("Bariumklorid", "Barium chloride", "BaCl2"),
    ("Aluminiumklorid", "Aluminium chloride", "AlCl3"),
    ("Titantetraklorid", "Titanium tetrachloride", "TiCl4"),
    ("Jern(II)klorid", "Iron(II) chloride", "FeCl2"),
    ("Jern(III)klorid", "Iron(III) chloride", "FeCl3"),
    ("Kobber(II)klorid", "Copper(II) chloride", "CuCl2"),
    ("Sinkklorid", "Zinc chloride", "ZnCl2"),
    ("Sølvklorid", "Silver chloride", "AgCl"),
    ("Sølvbromid", "Silver bromide", "AgBr"),
    ("Sølvjodid", "Silver iodide", "AgI"),
    ("Tinn(II)klorid", "Tin(II) chloride", "SnCl2"),
    ("Kvikksølv(I)klorid", "Mercury(I) chloride", "Hg2Cl2"),
    ("Kvikksølv(II)klorid", "Mercury(II) chloride", "HgCl2"),
    ("Bly(II)klorid", "Lead(II) chloride", "PbCl2"),
    ("Fosfortriklorid", "Phosphorus trichloride", "PCl3"),
    ("Fosforpentaklorid", "Phosphorus pentachloride", "PCl5"),
    ("Svovelheksafluorid", "Sulfur hexafluoride", "SF6"),

    # Sulfides, cyanides and cyano complexes
    ("Natriumsulfid", "Sodium sulfide", "Na2S"),
    ("Jern(II)sulfid", "Iron(II) sulfide", "FeS"),
    ("Jerndisulfid (pyritt)", "Iron disulfide (pyrite)", "FeS2"),
    ("Kobber(II)sulfid", "Copper(II) sulfide", "CuS"),
    ("Sinksulfid", "Zinc sulfide", "ZnS"),
    ("Kvikksølv(II)sulfid", "Mercury(II) sulfide", "HgS"),
    ("Bly(II)sulfid (blyglans)", "Lead(II) sulfide (galena)", "PbS"),
    ("Natriumcyanid", "Sodium cyanide", "NaCN"),
    ("Kaliumcyanid", "Potassium cyanide", "KCN"),
    ("Kaliumtiocyanat", "Potassium thiocyanate", "KSCN"),
    ("Kaliumheksacyanoferrat(II)", "Potassium hexacyanoferrate(II)", "K4[Fe(CN)6]"),
    ("Kaliumheksacyanoferrat(III)", "Potassium hexacyanoferrate(III)", "K3[Fe(CN)6]"),

    # Nitrates and nitrites
    ("Natriumnitrat", "Sodium nitrate", "NaNO3"),
    ("Natriumnitritt", "Sodium nitrite", "NaNO2"),
    ("Kaliumnitrat (salpeter)", "Potassium nitrate (saltpetre)", "KNO3"),
    ("Ammoniumnitrat", "Ammonium nitrate", "NH4NO3"),
    ("Kalsiumnitrat", "Calcium nitrate", "Ca(NO3)2"),
    ("Bariumnitrat", "Barium nitrate", "Ba(NO3)2"),
    ("Kobber(II)nitrat", "Copper(II) nitrate", "Cu(NO3)2"),
    ("Sølvnitrat", "Silver nitrate", "AgNO3"),
    ("Bly(II)nitrat", "Lead(II) nitrate", "Pb(NO3)2"),

    # Sulfates, sulfites and thiosulfates
    ("Natriumsulfat", "Sodium sulfate", "Na2SO4"),
    ("Natriumhydrogensulfat", "Sodium hydrogen sulfate", "NaHSO4"),
    ("Natriumsulfitt", "Sodium sulfite", "Na2SO3"),
    ("Natriumtiosulfat", "Sodium thiosulfate", "Na2S2O3"),
    ("Kaliumsulfat", "Potassium sulfate", "K2SO4"),
    ("Ammoniumsulfat", "Ammonium sulfate", "(NH4)2SO4"),
    ("Magnesiumsulfat", "Magnesium sulfate", "MgSO4"),
    ("Kalsiumsulfat", "Calcium sulfate", "CaSO4"),
    ("Bariumsulfat", "Barium sulfate", "BaSO4"),
    ("Aluminiumsulfat", "Aluminium sulfate", "Al2(SO4)3"),
    ("Jern(II)sulfat", "Iron(II) sulfate", "FeSO4"),
    ("Jern(III)sulfat", "Iron(III) sulfate", "Fe2(SO4)3"),
    ("Kobber(II)sulfat", "Copper(II) sulfate", "CuSO4"),
    ("Sinksulfat", "Zinc sulfate", "ZnSO4"),
    ("Bly(II)sulfat", "Lead(II) sulfate", "PbSO4"),

    # Carbonates
    ("Litiumkarbonat", "Lithium carbonate", "Li2CO3"),
    ("Natriumkarbonat (soda)", "Sodium carbonate (soda ash)", "Na2CO3"),
    ("Natriumhydrogenkarbonat (natron)", "Sodium hydrogen carbonate (baking soda)", "NaHCO3"),
    ("Kaliumkarbonat (pottaske)", "Potassium carbonate (potash)", "K2CO3"),
    ("Kaliumhydrogenkarbonat", "Potassium hydrogen carbonate", "KHCO3"),
    ("Ammoniumkarbonat", "Ammonium carbonate", "(NH4)2CO3"),
    ("Magnesiumkarbonat", "Magnesium carbonate", "MgCO3"),
    ("Kalsiumkarbonat (kalkstein)", "Calcium carbonate (limestone)", "CaCO3"),
    ("Bariumkarbonat", "Barium carbonate", "BaCO3"),

    # Phosphates and silicates
    ("Trinatriumfosfat", "Trisodium phosphate", "Na3PO4"),
    ("Dinatriumhydrogenfosfat", "Disodium hydrogen phosphate", "Na2HPO4"),
    ("Natriumdihydrogenfosfat", "Sodium dihydrogen phosphate", "NaH2PO4"),
    ("Kaliumdihydrogenfosfat", "Potassium dihydrogen phosphate", "KH2PO4"),
    ("Diammoniumhydrogenfosfat", "Diammonium hydrogen phosphate", "(NH4)2HPO4"),
    ("Kalsiumfosfat", "Calcium phosphate", "Ca3(PO4)2"),
    ("Hydroksylapatitt", "Hydroxyapatite", "Ca5(PO4)3OH"),
    ("Natriummetasilikat", "Sodium metasilicate", "Na2SiO3"),

    # Salts of halogen oxoacids and of chromium and manganese
    ("Natriumhypokloritt", "Sodium hypochlorite", "NaClO"),
    ("Kalsiumhypokloritt", "Calcium hypochlorite", "Ca(ClO)2"),
    ("Natriumklorat", "Sodium chlorate", "NaClO3"),
    ("Kaliumklorat", "Potassium chlorate", "KClO3"),
    ("Kaliumperklorat", "Potassium perchlorate", "KClO4"),
    ("Kaliumbromat", "Potassium bromate", "KBrO3"),
    ("Kaliumjodat", "Potassium iodate", "KIO3"),
    ("Kaliumpermanganat", "Potassium permanganate", "KMnO4"),
    ("Kaliumkromat", "Potassium chromate", "K2CrO4"),
    ("Kaliumdikromat", "Potassium dichromate", "K2Cr2O7"),
    ("Ammoniumdikromat", "Ammonium dichromate", "(NH4)2Cr2O7"),

    # Salts of organic acids
    ("Natriumacetat", "Sodium acetate", "CH3COONa"),
    ("Bly(II)acetat", "Lead(II) acetate", "Pb(CH3COO)2"),
    ("Natriumoksalat", "Sodium oxalate", "Na2C2O4"),
    ("Kalsiumoksalat", "Calcium oxalate", "CaC2O4"),
    ("Kaliumhydrogenftalat", "Potassium hydrogen phthalate", "KHC8H4O4"),

    # Hydrates
    ("Kobber(II)sulfatpentahydrat (blåstein)", "Copper(II) sulfate pentahydrate (blue vitriol)", "CuSO4*5H2O"),
    ("Jern(II)sulfatheptahydrat", "Iron(II) sulfate heptahydrate", "FeSO4*7H2O"),
    ("Magnesiumsulfatheptahydrat (bittersalt)", "Magnesium sulfate heptahydrate (Epsom salt)", "MgSO4*7H2O"),
    ("Sinksulfatheptahydrat", "Zinc sulfate heptahydrate", "ZnSO4*7H2O"),
    ("Nikkel(II)sulfatheksahydrat", "Nickel(II) sulfate hexahydrate", "NiSO4*6H2O"),
    ("Kalsiumsulfatdihydrat (gips)", "Calcium sulfate dihydrate (gypsum)", "CaSO4*2H2O"),
    ("Kalsiumsulfathemihydrat", "Calcium sulfate hemihydrate", "CaSO4*0.5H2O"),
    ("Aluminiumsulfatoktadekahydrat", "Aluminium sulfate octadecahydrate", "Al2(SO4)3*18H2O"),
    ("Kalialun", "Potassium alum", "KAl(SO4)2*12H2O"),
    ("Mohrs salt", "Mohr's salt", "(NH4)2Fe(SO4)2*6H2O"),
    ("Natriumsulfatdekahydrat (glaubersalt)", "Sodium sulfate decahydrate (Glauber's salt)", "Na2SO4*10H2O"),
    ("Natriumkarbonatdekahydrat (krystallsoda)", "Sodium carbonate decahydrate (washing soda)", "Na2CO3*10H2O"),
    ("Natriumtiosulfatpentahydrat", "Sodium thiosulfate pentahydrate", "Na2S2O3*5H2O"),
    ("Boraks", "Borax", "Na2B4O7*10H2O"),
    ("Magnesiumkloridheksahydrat", "Magnesium chloride hexahydrate", "MgCl2*6H2O"),
    ("Kalsiumkloriddihydrat", "Calcium chloride dihydrate", "CaCl2*2H2O"),
    ("Bariumkloriddihydrat", "Barium chloride dihydrate", "BaCl2*2H2O"),
    ("Jern(III)kloridheksahydrat", "Iron(III) chloride hexahydrate", "FeCl3*6H2O"),
    ("Kobolt(II)kloridheksahydrat", "Cobalt(II) chloride hexahydrate", "CoCl2*6H2O"),
    ("Nikkel(II)kloridheksahydrat", "Nickel(II) chloride hexahydrate", "NiCl2*6H2O"),
    ("Kobber(II)kloriddihydrat", "Copper(II) chloride dihydrate", "CuCl2*2H2O"),
    ("Kalsiumnitrattetrahydrat", "Calcium nitrate tetrahydrate", "Ca(NO3)2*4H2O"),
    ("Kobber(II)nitrattrihydrat", "Copper(II) nitrate trihydrate", "Cu(NO3)2*3H2O"),
    ("Jern(III)nitratnonahydrat", "Iron(III) nitrate nonahydrate", "Fe(NO3)3*9H2O"),
    ("Natriumacetattrihydrat", "Sodium acetate trihydrate", "CH3COONa*3H2O"),
    ("Oksalsyredihydrat", "Oxalic acid dihydrate", "(COOH)2*2H2O"),
    ("Kaliumheksacyanoferrat(II)trihydrat", "Potassium hexacyanoferrate(II) trihydrate", "K4[Fe(CN)6]*3H2O"),

    # Ions and the electron
    ("Hydrogenion", "Hydrogen ion", "H+"),
    ("Oksoniumion", "Oxonium ion", "H3O+"),
    ("Hydroksidion", "Hydroxide ion", "OH-"),
    ("Litiumion", "Lithium ion", "Li+"),
    ("Natriumion", "Sodium ion", "Na+"),
    ("Kaliumion", "Potassium ion", "K+"),
    ("Ammoniumion", "Ammonium ion", "NH4+"),
    ("Magnesiumion", "Magnesium ion", "Mg+2"),
    ("Kalsiumion", "Calcium ion", "Ca+2"),
    ("Bariumion", "Barium ion", "Ba+2"),
    ("Aluminiumion", "Aluminium ion", "Al+3"),
    ("Jern(II)ion", "Iron(II) ion", "Fe+2"),
    ("Jern(III)ion", "Iron(III) ion", "Fe+3"),
    ("Kobber(II)ion", "Copper(II) ion", "Cu+2"),
    ("Sinkion", "Zinc ion", "Zn+2"),
    ("Sølvion", "Silver ion", "Ag+"),
    ("Bly(II)ion", "Lead(II) ion", "Pb+2"),
    ("Fluoridion", "Fluoride ion", "F-"),
    ("Kloridion", "Chloride ion", "Cl-"),
    ("Bromidion", "Bromide ion", "Br-"),
    ("Jodidion", "Iodide ion", "I-"),
    ("Oksidion", "Oxide ion", "O-2"),
    ("Sulfidion", "Sulfide ion", "S-2"),
    ("Sulfation", "Sulfate ion", "SO4-2"),
    ("Hydrogensulfation", "Hydrogen sulfate ion", "HSO4-"),
    ("Sulfittion", "Sulfite ion", "SO3-2"),
    ("Tiosulfation", "Thiosulfate ion", "S2O3-2"),
    ("Nitration", "Nitrate ion", "NO3-"),
    ("Nitrittion", "Nitrite ion", "NO2-"),
    ("Fosfation", "Phosphate ion", "PO4-3"),
    ("Hydrogenfosfation", "Hydrogen phosphate ion", "HPO4-2"),
    ("Dihydrogenfosfation", "Dihydrogen phosphate ion", "H2PO4-"),
    ("Karbonation", "Carbonate ion", "CO3-2"),
    ("Hydrogenkarbonation", "Hydrogen carbonate ion", "HCO3-"),
    ("Acetation", "Acetate ion", "CH3COO-"),
    ("Oksalation", "Oxalate ion", "C2O4-2"),
    ("Cyanidion", "Cyanide ion", "CN-"),
    ("Tiocyanation", "Thiocyanate ion", "SCN-"),
    ("Hypoklorittion", "Hypochlorite ion", "ClO-"),
    ("Kloration", "Chlorate ion", "ClO3-"),
    ("Perkloration", "Perchlorate ion", "ClO4-"),
    ("Permanganation", "Permanganate ion", "MnO4-"),
    ("Kromation", "Chromate ion", "CrO4-2"),
    ("Dikromation", "Dichromate ion", "Cr2O7-2"),
    ("Elektron", "Electron", "e-"),

    # Hydrocarbons
    ("Metan", "Methane", "CH4"),
    ("Etan", "Ethane", "C2H6"),
    ("Propan", "Propane", "C3H8"),
    ("Butan", "Butane", "C4H10"),
    ("Pentan", "Pentane", "C5H12"),
    ("Heksan", "Hexane", "C6H14"),
    ("Heptan", "Heptane", "C7H16"),
    ("Oktan", "Octane", "C8H18"),
    ("Isooktan (2,2,4-trimetylpentan)", "Isooctane (2,2,4-trimethylpentane)", "(CH3)3CCH2CH(CH3)2"),
    ("Sykloheksan", "Cyclohexane", "C6H12"),
    ("Eten (etylen)", "Ethene (ethylene)", "C2H4"),
    ("Propen", "Propene", "CH2CHCH3"),
    ("Buta-1,3-dien", "Buta-1,3-diene", "CH2CHCHCH2"),
    ("Etyn (acetylen)", "Ethyne (acetylene)", "C2H2"),
    ("Benzen", "Benzene", "C6H6"),
    ("Toluen (metylbenzen)", "Toluene (methylbenzene)", "C6H5CH3"),
    ("Styren", "Styrene", "C6H5CHCH2"),
    ("Naftalen", "Naphthalene", "C10H8"),

    # Halogen compounds of carbon
    ("Klormetan", "Chloromethane", "CH3Cl"),
    ("Diklormetan", "Dichloromethane", "CH2Cl2"),
    ("Triklormetan (kloroform)", "Trichloromethane (chloroform)", "CHCl3"),
    ("Tetraklormetan", "Tetrachloromethane", "CCl4"),
    ("Brometan", "Bromoethane", "CH3CH2Br"),
    ("Kloreten (vinylklorid)", "Chloroethene (vinyl chloride)", "CH2CHCl"),

    # Alcohols and phenols
    ("Metanol", "Methanol", "CH3OH"),
    ("Etanol", "Ethanol", "C2H5OH"),
    ("Propan-1-ol", "Propan-1-ol", "CH3CH2CH2OH"),
    ("Propan-2-ol (isopropanol)", "Propan-2-ol (isopropanol)", "(CH3)2CHOH"),
    ("Butan-1-ol", "Butan-1-ol", "CH3(CH2)3OH"),
    ("Etan-1,2-diol (glykol)", "Ethane-1,2-diol (ethylene glycol)", "HOCH2CH2OH"),
    ("Propan-1,2,3-triol (glyserol)", "Propane-1,2,3-triol (glycerol)", "HOCH2CH(OH)CH2OH"),
    ("Fenol", "Phenol", "C6H5OH"),
    ("Kolesterol", "Cholesterol", "C27H46O"),

    # Aldehydes, ketones and ethers
    ("Metanal (formaldehyd)", "Methanal (formaldehyde)", "HCHO"),
    ("Etanal (acetaldehyd)", "Ethanal (acetaldehyde)", "CH3CHO"),
    ("Benzaldehyd", "Benzaldehyde", "C6H5CHO"),
    ("Propanon (aceton)", "Propanone (acetone)", "CH3COCH3"),
    ("Butanon", "Butanone", "CH3COCH2CH3"),
    ("Dietyleter", "Diethyl ether", "(C2H5)2O"),
    ("Metyl-tert-butyleter (MTBE)", "Methyl tert-butyl ether (MTBE)", "CH3OC(CH3)3"),

    # Carboxylic acids and esters
    ("Metansyre (maursyre)", "Methanoic acid (formic acid)", "HCOOH"),
    ("Etansyre (eddiksyre)", "Ethanoic acid (acetic acid)", "CH3COOH"),
    ("Propansyre", "Propanoic acid", "CH3CH2COOH"),
    ("Butansyre (smørsyre)", "Butanoic acid (butyric acid)", "CH3(CH2)2COOH"),
    ("Stearinsyre", "Stearic acid", "CH3(CH2)16COOH"),
    ("Oljesyre", "Oleic acid", "CH3(CH2)7CHCH(CH2)7COOH"),
    ("Oksalsyre", "Oxalic acid", "(COOH)2"),
    ("Butandisyre (ravsyre)", "Butanedioic acid (succinic acid)", "HOOC(CH2)2COOH"),
    ("Melkesyre", "Lactic acid", "CH3CH(OH)COOH"),
    ("Vinsyre", "Tartaric acid", "C4H6O6"),
    ("Sitronsyre", "Citric acid", "C6H8O7"),
    ("Askorbinsyre (vitamin C)", "Ascorbic acid (vitamin C)", "C6H8O6"),
    ("Benzosyre", "Benzoic acid", "C6H5COOH"),
    ("Ftalsyre", "Phthalic acid", "C6H4(COOH)2"),
    ("Salisylsyre", "Salicylic acid", "HOC6H4COOH"),
    ("Acetylsalisylsyre", "Acetylsalicylic acid", "CH3COOC6H4COOH"),
    ("Etylendiamintetraeddiksyre (EDTA)", "Ethylenediaminetetraacetic acid (EDTA)", "(HOOCCH2)2NCH2CH2N(CH2COOH)2"),
    ("Etyletanoat (etylacetat)", "Ethyl ethanoate (ethyl acetate)", "CH3COOC2H5"),
    ("Metylsalisylat", "Methyl salicylate", "HOC6H4COOCH3"),

    # Nitrogen and sulfur compounds
    ("Metylamin", "Methylamine", "CH3NH2"),
    ("Anilin (fenylamin)", "Aniline (phenylamine)", "C6H5NH2"),
    ("Pyridin", "Pyridine", "C5H5N"),
    ("Acetonitril", "Acetonitrile", "CH3CN"),
    ("Nitrobenzen", "Nitrobenzene", "C6H5NO2"),
    ("Trinitrotoluen (TNT)", "Trinitrotoluene (TNT)", "CH3C6H2(NO2)3"),
    ("Karbamid (urea)", "Urea (carbamide)", "CO(NH2)2"),
    ("Glysin", "Glycine", "NH2CH2COOH"),
    ("Alanin", "Alanine", "CH3CH(NH2)COOH"),
    ("Koffein", "Caffeine", "C8H10N4O2"),
    ("Nikotin", "Nicotine", "C10H14N2"),
    ("Paracetamol", "Paracetamol", "CH3CONHC6H4OH"),
    ("Ibuprofen", "Ibuprofen", "C13H18O2"),
    ("Dimetylsulfoksid (DMSO)", "Dimethyl sulfoxide (DMSO)", "(CH3)2SO"),

    # Carbohydrates
    ("Glukose", "Glucose", "C6H12O6"),
    ("Fruktose", "Fructose", "C6H12O6"),
    ("Sukrose", "Sucrose", "C12H22O11"),
    ("Laktose (melkesukker)", "Lactose (milk sugar)", "C12H22O11"),
    ("Maltose", "Maltose", "C12H22O11"),
]

NAME_MAX = 251     # the list editor's name field
FORMULA_MAX = 77   # the formula parser refuses 78 characters or more


def check(rows):
    problems = []
    for column, language in ((0, "Norwegian"), (1, "English")):
        seen = {}
        for row in rows:
            name = row[column]
            key = name.casefold()
            if key in seen:
                problems.append(f"{language} name twice: {name}")
            seen[key] = True
            if not name or name.startswith("\\") or name != name.strip() or len(name) > NAME_MAX:
                problems.append(f"bad {language} name: {name!r}")
    for row in rows:
        f = row[2]
        if not f or f.startswith("\\") or " " in f or len(f) > FORMULA_MAX:
            problems.append(f"bad formula: {f!r}")
        if not f.isascii() or not row[1].isascii():
            problems.append(f"non-ASCII text: {row!r}")
    return problems


def render(rows, column):
    lines = []
    for row in rows:
        lines += ["\\", "", row[column], "", "", "", row[2], "", "", ""]
    lines.append("\\")
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    problems = check(COMPOUNDS)
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        return 1
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "data", "dats", "datfiles", "atomdata")
    for name, column in (("nomolclc.dat", 0), ("enmolclc.dat", 1)):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(render(COMPOUNDS, column))
    print(f"{len(COMPOUNDS)} compounds written to nomolclc.dat and enmolclc.dat")
    return 0


if __name__ == "__main__":
    sys.exit(main())
