#pragma once
// Named result items of the concrete member checks and calculators, with
// the meaning of each value index a check stores under the item
// (CZemResult::SetValues). Forces in N, moments in N·mm, lengths in mm,
// in the units of the design code's numbers as they stand.
#include "def/item_util.h"
#include "def/types.h"

namespace zem { namespace item {

// Beam flexure, positive and negative moment.
constexpr enZemResultItem BEND_POS = static_cast<enZemResultItem>(0x04073840);  // {Mu, φMn}
constexpr enZemResultItem BEND_NEG = static_cast<enZemResultItem>(0x04073440);  // {Mu, φMn}
constexpr enZemResultItem PHI_BEND_POS = static_cast<enZemResultItem>(0x61270840);  // {φ}
constexpr enZemResultItem PHI_BEND_NEG = static_cast<enZemResultItem>(0x61270440);  // {φ}
constexpr enZemResultItem RHO_BEND_POS = static_cast<enZemResultItem>(0x391F0840);  // {ρuse, ρmax, ρmin}
constexpr enZemResultItem RHO_BEND_NEG = static_cast<enZemResultItem>(0x391F0440);  // {ρuse, ρmax, ρmin}
// Net tensile strain of the extreme tension row at nominal strength against
// the least the code asks of a flexural member (ACI 318-19 9.3.3.1; KDS 14
// 20 20 4.1.2): {εt,min, εt} (0 for εt,min where it does not apply),
// passing while εt,min/εt ≤ 1.
constexpr enZemResultItem STRAIN_BEND_POS = static_cast<enZemResultItem>(0x65270840);
constexpr enZemResultItem STRAIN_BEND_NEG = static_cast<enZemResultItem>(0x65270440);
// Crack-control spacing of the tension bars: {s provided, s max}.
constexpr enZemResultItem SMAX_CRACK_POS = static_cast<enZemResultItem>(0x50174840);
constexpr enZemResultItem SMAX_CRACK_NEG = static_cast<enZemResultItem>(0x50174440);

// Beam shear (along z).
constexpr enZemResultItem SHEAR_Z = static_cast<enZemResultItem>(0x06072040);       // {Vu, φVn}
constexpr enZemResultItem SHEAR_MAX_Z = static_cast<enZemResultItem>(0x070B2040);   // {Vu, φVn,max}
constexpr enZemResultItem SHEAR_VALUE_Z = static_cast<enZemResultItem>(0x08332040); // {φVc, φVs, Vu}
// Stirrup spacing against the detailing limit: {s provided, s max}.
constexpr enZemResultItem SMAX_SHEAR_Z = static_cast<enZemResultItem>(0x50174040);
// The same against the code's spacing limit alone: {s provided, s max}.
constexpr enZemResultItem SMAX_CODE_SHEAR_Z = static_cast<enZemResultItem>(0x71174040);
// Shear reinforcement per length: {Av/s provided, Av/s minimum required}.
constexpr enZemResultItem ASV_SHEAR_Z = static_cast<enZemResultItem>(0x701B4040);
// Stirrup spacing the shear demand requires (0: no stirrups needed): {s req}.
constexpr enZemResultItem SREQ_SHEAR_Z = static_cast<enZemResultItem>(0x09274040);

// Beam torsion (value index 0 the demand or provided value, 1 the limit
// or strength).
constexpr enZemResultItem TORSION = static_cast<enZemResultItem>(0x1E073040);         // {Tu, φTn}
constexpr enZemResultItem TORSION_STRESS = static_cast<enZemResultItem>(0x20076040);  // {combined stress, limit}
// Transverse bars: {(Av + 2At)/s required, (Av + 2At)/s provided}.
constexpr enZemResultItem TORSION_AST = static_cast<enZemResultItem>(0x21074040);
// Longitudinal torsion bars: {Al required, Al provided (skin bars)}.
constexpr enZemResultItem TORSION_ASL = static_cast<enZemResultItem>(0x22071040);
constexpr enZemResultItem TORSION_SMAX_PH = static_cast<enZemResultItem>(0x23174040);   // {s, ph/8}
constexpr enZemResultItem TORSION_SMAX_ABS = static_cast<enZemResultItem>(0x24174040);  // {s, 300 mm}

// Slab strip flexure per face and direction (x: 0x0404, y: 0x0405; 0x74
// top face in tension, 0x78 bottom face): {Mu*, φMn} per unit width, the
// design moment of that bar layer (Wood–Armer).
constexpr enZemResultItem SLAB_BEND_X_TOP = static_cast<enZemResultItem>(0x040474C0);
constexpr enZemResultItem SLAB_BEND_X_BOT = static_cast<enZemResultItem>(0x040478C0);
constexpr enZemResultItem SLAB_BEND_Y_TOP = static_cast<enZemResultItem>(0x040574C0);
constexpr enZemResultItem SLAB_BEND_Y_BOT = static_cast<enZemResultItem>(0x040578C0);
// Ratio of the layer {ρ = As/(b·d), ρmax, ρmin = As,min/(b·d)}.
constexpr enZemResultItem SLAB_RHO_X_TOP = static_cast<enZemResultItem>(0x391C04C0);
constexpr enZemResultItem SLAB_RHO_X_BOT = static_cast<enZemResultItem>(0x391C08C0);
constexpr enZemResultItem SLAB_RHO_Y_TOP = static_cast<enZemResultItem>(0x391D04C0);
constexpr enZemResultItem SLAB_RHO_Y_BOT = static_cast<enZemResultItem>(0x391D08C0);
// The least steel of the layer where it carries a demand: {ρmin, ρ} (ρmin 0
// without a demand), passing while ρmin/ρ ≤ 1. In a direction where neither
// layer carries a demand, the shrinkage and temperature steel of the
// direction (KDS 14 20 50 4.6) in each of its layers: {ρmin,g, the ratio of
// both layers' bars to b·h}; a direction without bars {0.0020, 0} in its
// bottom layer.
constexpr enZemResultItem SLAB_RHOMIN_X_TOP = static_cast<enZemResultItem>(0x3D1C04C0);
constexpr enZemResultItem SLAB_RHOMIN_X_BOT = static_cast<enZemResultItem>(0x3D1C08C0);
constexpr enZemResultItem SLAB_RHOMIN_Y_TOP = static_cast<enZemResultItem>(0x3D1D04C0);
constexpr enZemResultItem SLAB_RHOMIN_Y_BOT = static_cast<enZemResultItem>(0x3D1D08C0);
// Net tensile strain of the layer at nominal strength against the least of
// a flexural member (KDS 14 20 20 4.1.2) where it carries a demand:
// {εt,min, εt} (εt,min 0 without a demand), passing while εt,min/εt ≤ 1.
constexpr enZemResultItem SLAB_STRAIN_X_TOP = static_cast<enZemResultItem>(0x651C04C0);
constexpr enZemResultItem SLAB_STRAIN_X_BOT = static_cast<enZemResultItem>(0x651C08C0);
constexpr enZemResultItem SLAB_STRAIN_Y_TOP = static_cast<enZemResultItem>(0x651D04C0);
constexpr enZemResultItem SLAB_STRAIN_Y_BOT = static_cast<enZemResultItem>(0x651D08C0);
// Bar area per metre {As required, As provided}.
constexpr enZemResultItem SLAB_AS_X_TOP = static_cast<enZemResultItem>(0x4C3C14D0);
constexpr enZemResultItem SLAB_AS_X_BOT = static_cast<enZemResultItem>(0x4C3C18E0);
constexpr enZemResultItem SLAB_AS_Y_TOP = static_cast<enZemResultItem>(0x4C3D14D0);
constexpr enZemResultItem SLAB_AS_Y_BOT = static_cast<enZemResultItem>(0x4C3D18E0);
// Ratio to b·d {ρ required, ρ provided}.
constexpr enZemResultItem SLAB_RHO_REQ_X_TOP = static_cast<enZemResultItem>(0x4D0404D0);
constexpr enZemResultItem SLAB_RHO_REQ_X_BOT = static_cast<enZemResultItem>(0x4D0408E0);
constexpr enZemResultItem SLAB_RHO_REQ_Y_TOP = static_cast<enZemResultItem>(0x4D0504D0);
constexpr enZemResultItem SLAB_RHO_REQ_Y_BOT = static_cast<enZemResultItem>(0x4D0508E0);
// Bar spacing of the layer {s provided, s max}.
constexpr enZemResultItem SLAB_SMAX_X_TOP = static_cast<enZemResultItem>(0x501C04C0);
constexpr enZemResultItem SLAB_SMAX_X_BOT = static_cast<enZemResultItem>(0x501C08C0);
constexpr enZemResultItem SLAB_SMAX_Y_TOP = static_cast<enZemResultItem>(0x501D04C0);
constexpr enZemResultItem SLAB_SMAX_Y_BOT = static_cast<enZemResultItem>(0x501D08C0);
// Two-way (punching) shear at a column {Vu, φVn}.
constexpr enZemResultItem SLAB_TWO_WAY_SHEAR = static_cast<enZemResultItem>(0x0E072140);
// Bending along a cut line {M along the line, φMn of the bars crossing it}.
constexpr enZemResultItem SLAB_CUTLINE_BEND = static_cast<enZemResultItem>(0x170771C0);
// Deflection in direction 1 and 2: immediate {Δi, L/limit}, additional
// long-term {λΔ·Δi, L/limit}.
constexpr enZemResultItem SLAB_DEFL_SHORT_1 = static_cast<enZemResultItem>(0x260840C0);
constexpr enZemResultItem SLAB_DEFL_SHORT_2 = static_cast<enZemResultItem>(0x260940C0);
constexpr enZemResultItem SLAB_DEFL_LONG_1 = static_cast<enZemResultItem>(0x270840C0);
constexpr enZemResultItem SLAB_DEFL_LONG_2 = static_cast<enZemResultItem>(0x270940C0);
// Column axial force and biaxial moment check (item 0x00030000 asks for
// all of them). Value 0 the demand, value 1 the design strength on the
// demand's load ray (compression positive).
constexpr enZemResultItem PM_CHECK = static_cast<enZemResultItem>(0x00030000);
constexpr enZemResultItem AXIAL_COLUMN = static_cast<enZemResultItem>(0x03072040);     // {Pu, φPn}
constexpr enZemResultItem MOMENT_Y_COLUMN = static_cast<enZemResultItem>(0x04053040);  // {Muy, φMny}
constexpr enZemResultItem MOMENT_Z_COLUMN = static_cast<enZemResultItem>(0x04063040);  // {Muz, φMnz}
constexpr enZemResultItem MOMENT_COLUMN = static_cast<enZemResultItem>(0x04073040);    // {Mu, φMn}
constexpr enZemResultItem PNMAX_COLUMN = static_cast<enZemResultItem>(0x5E272040);     // {φPn,max}
constexpr enZemResultItem RHO_COLUMN = static_cast<enZemResultItem>(0x391F0040);       // {ρ, ρmin, ρmax}
// Longitudinal bars of the column against the least number (ACI 318-19
// 10.7.3.1: 4 in ties, 6 in a spiral or where the hoop is not given):
// {least, provided}, passing while least/provided ≤ 1.
constexpr enZemResultItem BARS_COLUMN = static_cast<enZemResultItem>(0x3C1F0040);
// Slenderness about y and about z (std_us::AxisSlenderness): {k·lu/r, the
// limit below which it may be neglected, the magnification the moment took
// (1 where neglected or not considered), 1 where judged or 0 where not
// considered (no unbraced length: the moments are first-order and k·lu/r
// NaN)}. The moment items above hold the design moments.
constexpr enZemResultItem SLENDER_COLUMN_Y = static_cast<enZemResultItem>(0x2B092040);
constexpr enZemResultItem SLENDER_COLUMN_Z = static_cast<enZemResultItem>(0x2B0A2040);
// Column shear along y (across the width) and along z (across the height).
constexpr enZemResultItem SHEAR_COLUMN_1 = static_cast<enZemResultItem>(0x06052040);      // {Vu, φVn}
constexpr enZemResultItem SHEAR_COLUMN_2 = static_cast<enZemResultItem>(0x06062040);      // {Vu, φVn}
constexpr enZemResultItem SHEAR_MAX_COLUMN_1 = static_cast<enZemResultItem>(0x07092040);  // {Vu, φVn,max}
constexpr enZemResultItem SHEAR_MAX_COLUMN_2 = static_cast<enZemResultItem>(0x070A2040);  // {Vu, φVn,max}
constexpr enZemResultItem SHEAR_VALUE_COLUMN_1 = static_cast<enZemResultItem>(0x08312040);  // {φVc, φVs}
constexpr enZemResultItem SHEAR_VALUE_COLUMN_2 = static_cast<enZemResultItem>(0x08322040);  // {φVc, φVs}
// Tie spacing {s, s max} (SMAX_COLUMN_Y/Z below) and the spacing the
// shear demand requires {s req} (0: ties not needed for strength).
constexpr enZemResultItem SREQ_COLUMN_1 = static_cast<enZemResultItem>(0x09254040);
constexpr enZemResultItem SREQ_COLUMN_2 = static_cast<enZemResultItem>(0x09264040);
// The ties' least area {Av/s provided, Av,min/s where the shear asks for
// it, else 0} along y and z (ACI 318-19 10.6.2: above 0.5φVc,
// max(0.062√fc', 0.35)·bw/fyt; KDS 14 20 22 4.3.3 alike).
constexpr enZemResultItem ASV_COLUMN_1 = static_cast<enZemResultItem>(0x70154040);
constexpr enZemResultItem ASV_COLUMN_2 = static_cast<enZemResultItem>(0x70164040);

// Wall checks (the wall's thickness is the section width, its length the
// height; in-plane shear acts along z, in-plane bending about y).
// Item 0x06062040 (in-plane shear) asks for the shear, spacing and ratio
// items; 0x00030000 for the axial, moment and slenderness items;
// 0x621B4040 for the three boundary-element items.
constexpr enZemResultItem SHEAR_WALL = static_cast<enZemResultItem>(0x06062040);        // {Vu, φVn}
constexpr enZemResultItem SHEAR_MAX_WALL = static_cast<enZemResultItem>(0x070A2040);    // {Vu, φVn,max}
constexpr enZemResultItem SHEAR_VALUE_WALL = static_cast<enZemResultItem>(0x08322040);  // {φVc, φVs}
// Bar spacing against its limit: {s provided, s max}.
constexpr enZemResultItem SMAX_WALL_VER = static_cast<enZemResultItem>(0x51164040);
constexpr enZemResultItem SMAX_WALL_HOR = static_cast<enZemResultItem>(0x53164040);
// Steel ratios (RHO_WALL_VER, RHO_WALL_HOR below): {ρ min, ρ provided}.
constexpr enZemResultItem AXIAL_WALL = static_cast<enZemResultItem>(0x03052040);  // {Pu, φPn}
// In-plane bending: MOMENT_Y_COLUMN {Mu, φMn}, out-of-plane MOMENT_Z_COLUMN
// {Mu, φMn}, each the design moment of the slenderness rules
// (std_us::AxisSlenderness), and PNMAX_COLUMN {φPn,max}. Slenderness about y
// (in the plane) and z (out of it) {k·lu/r, limit below which it may be
// neglected}, the verdict {1 when slenderness may be neglected, else 0} and
// the magnification {δ, 1.4} (1 where neglected): δns where the wall is
// braced about the axis, δs times the δ along its length where it is not or
// no bracing record is given.
constexpr enZemResultItem SLENDER_WALL_Y = static_cast<enZemResultItem>(0x2B090040);
constexpr enZemResultItem SLENDER_NEGLECT_WALL = static_cast<enZemResultItem>(0x2D2F4040);
constexpr enZemResultItem DELTA_NS_WALL = static_cast<enZemResultItem>(0x5F230040);
constexpr enZemResultItem SLENDER_WALL_Z = static_cast<enZemResultItem>(0x2B0A0040);
constexpr enZemResultItem SLENDER_NEGLECT_WALL_Z = static_cast<enZemResultItem>(0x2D304040);
constexpr enZemResultItem DELTA_WALL_Z = static_cast<enZemResultItem>(0x5F240040);
// Special boundary elements: the length each end needs {length (0: none)},
// the neutral-axis depth against the displacement-based limit {c (0 when
// not evaluated), c limit}, and the need found {by displacement (1/0), by
// stress (1/0)}.
constexpr enZemResultItem BOUNDARY_LENGTH_WALL = static_cast<enZemResultItem>(0x621B4040);
constexpr enZemResultItem BOUNDARY_C_WALL = static_cast<enZemResultItem>(0x63174040);
constexpr enZemResultItem BOUNDARY_NEED_WALL = static_cast<enZemResultItem>(0x642F4040);

// Calculator items.
constexpr enZemResultItem RHO_FLEXURE = static_cast<enZemResultItem>(0x04043040);  // longitudinal ratios
constexpr enZemResultItem RHO_WALL_VER = static_cast<enZemResultItem>(0x3A1E0040);
constexpr enZemResultItem RHO_WALL_HOR = static_cast<enZemResultItem>(0x3B1E0040);
constexpr enZemResultItem SMAX_COLUMN_Y = static_cast<enZemResultItem>(0x50154040);
constexpr enZemResultItem SMAX_COLUMN_Z = static_cast<enZemResultItem>(0x50164040);
constexpr enZemResultItem SHEAR_2D = static_cast<enZemResultItem>(0x060780C0);
constexpr enZemResultItem SHEAR_2D_Y = static_cast<enZemResultItem>(0x060580C0);
constexpr enZemResultItem SHEAR_Y_COLUMN = static_cast<enZemResultItem>(0x06062040);

} }  // namespace zem::item
