// The small strike effects that play over a fighter's picture in battle, each a few frames:
// a blade's arc, a fist and its impact, a splash, a drain, a bolt, blasts, poison, beams and
// a spark of magic. Critical versions are bigger and harder versions of the same motion.
#include <algorithm>
#include <cmath>

#include "effect_kit.h"
#include "palette.h"

namespace quenlit::assetgen {
namespace {

// A blade sweeping from the top right to the bottom left, the arc growing then fading.
void SlashArc(cairo_t* cr, double w, double h, double t, uint32_t rgb, double weight) {
  // The centre sits near the top right. The radius is 0.78 of the shorter side, so the arc reaches
  // down across the picture.
  const double cx = w * 0.75, cy = h * 0.2, r = std::min(w, h) * 0.78;
  // The sweep starts at 0.1 pi when t = 0 and grows until it is capped at a half pi turn from t =
  // 0.5 on.
  const double start = kPi * 0.55, sweep = kPi * 0.5 * std::min(1.0, t * 1.6 + 0.2);
  // Full strength until t = 0.6, then falling linearly. At t = 1 it is 1 - 0.4 / 0.45, about 0.11.
  const double fade = t < 0.6 ? 1.0 : 1 - (t - 0.6) / 0.45;
  Crescent(cr, cx, cy, r, start, start + sweep, r * 0.22 * weight, rgb, fade);
  // Only heavier strikes (slashb passes 1.5) add a second, thinner red crescent set inside the
  // first.
  if (weight > 1)
    Crescent(cr, cx - w * 0.12, cy + h * 0.1, r * 0.9, start + 0.1, start + sweep * 0.9, r * 0.12,
             colour::kRedLight, fade * 0.8);
  // The twinkle follows the end of the growing arc.
  const double tipAngle = start + sweep;
  Twinkle(cr, cx + r * std::cos(tipAngle), cy + r * std::sin(tipAngle), 6 * weight, colour::kWhite,
          fade);
}

// A fist flying in and the star of its impact.
void Fist(cairo_t* cr, double w, double h, double t, double size) {
  const double cx = w / 2, cy = h / 2;
  // Zero until t = 0.35, then rising to 1 at t = 1. For example, t = 0.675 gives 0.5.
  const double impact = std::clamp((t - 0.35) / 0.65, 0.0, 1.0);
  if (impact > 0) {
    const int points = 8;
    cairo_new_path(cr);
    // Sixteen points at pi / 8 steps, alternating between full radius and 0.45 of it, make an
    // eight-pointed star. The star grows from 0.5 to 1.1 times size.
    for (int i = 0; i < 2 * points; ++i) {
      const double a = i * kPi / points;
      const double r = (i % 2 ? 0.45 : 1.0) * size * (0.5 + impact * 0.6);
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    // Both fill and outline fade from alpha 1 down to 0.2 as the impact completes.
    SetColour(cr, colour::kGoldLight, 1 - impact * 0.8);
    cairo_fill_preserve(cr);
    SetColour(cr, colour::kRed, 1 - impact * 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The fist starts 0.4 w right and 0.3 h down from the centre at 1.3 times its size. It arrives
  // at t = 0.4, just after the star has begun at 0.35.
  const double approach = std::min(1.0, t / 0.4);
  const double fx = cx + (1 - approach) * w * 0.4, fy = cy + (1 - approach) * h * 0.3;
  const double s = size * 0.42 * (1.3 - 0.3 * approach);
  const double fade = t < 0.7 ? 1.0 : 1 - (t - 0.7) / 0.35;
  // save and restore keep this translation from shifting anything drawn later, including the
  // second Fist call in fistb.
  cairo_save(cr);
  cairo_translate(cr, fx, fy);
  // The fist: a rounded block with four knuckles and a thumb.
  cairo_new_path(cr);
  // The block runs from -s to 0.8 s across and is centred vertically, 1.4 s tall.
  cairo_rectangle(cr, -s, -s * 0.7, s * 1.8, s * 1.4);
  SetColour(cr, colour::kSkin, fade);
  cairo_fill_preserve(cr);
  SetColour(cr, colour::kInk, fade);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Four knuckles lie along the left edge at x = -0.95 s, spaced 0.35 s apart from -0.52 s to 0.53
  // s.
  for (int k = 0; k < 4; ++k) {
    cairo_arc(cr, -s * 0.95, -s * 0.52 + k * s * 0.35, s * 0.2, 0, 2 * kPi);
    SetColour(cr, 0xe8a878, fade);
    cairo_fill_preserve(cr);
    SetColour(cr, colour::kInk, fade);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void Splash(cairo_t* cr, double w, double h, double t, Rng& rng, int drops, bool tall) {
  // A tall splash starts low, at three quarters of the height, and throws its drops upward.
  const double cx = w / 2, cy = tall ? h * 0.75 : h / 2;
  // Full strength until t = 0.5, then down to 0.2 at t = 1.
  const double fade = 1 - std::max(0.0, t - 0.5) * 1.6;
  Ring(cr, cx, cy, (0.2 + 0.8 * t) * w * 0.42, 3, colour::kBlueLight, fade);
  for (int i = 0; i < drops; ++i) {
    // Each drop takes its random values in a fixed order. Changing the order or the number of rng
    // calls changes every later drop.
    const double a = tall ? rng.Range(-kPi * 0.8, -kPi * 0.2) : rng.Range(0, 2 * kPi);
    const double speed = rng.Range(0.5, 1.0) * (tall ? h * 0.7 : w * 0.45);
    // Drops start at 15% of their travel and reach their full distance at t = 1.
    const double d = speed * (0.15 + 0.85 * t);
    // Only tall splashes fall back: gravity adds t squared times 0.25 h, which is a quarter of the
    // height at t = 1.
    const double gravity = tall ? t * t * h * 0.25 : 0;
    const double x = cx + d * std::cos(a), y = cy + d * std::sin(a) + gravity;
    const double r = rng.Range(2, 4.5) * (1.2 - 0.5 * t);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, colour::kBlue, fade);
    cairo_fill_preserve(cr);
    SetColour(cr, colour::kBlueLight, fade);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  Glow(cr, cx, cy, w * 0.25 * (1 - t), colour::kBlueLight, fade * 0.8);
}

// Dark motes spiralling into a centre: life being drawn out.
void Drain(cairo_t* cr, double cx, double cy, double radius, double t, Rng& rng, int motes) {
  for (int i = 0; i < motes; ++i) {
    const double a0 = rng.Range(0, 2 * kPi), r0 = rng.Range(0.5, 1.0) * radius;
    // The random offset staggers the motes. fmod wraps each one back to the rim after it reaches
    // the centre, so the drain keeps flowing.
    const double phase = std::fmod(t + rng.Next() * 0.3, 1.0);
    // As phase goes from 0 to 1, the mote moves from r0 to the centre and turns 2.5 radians. Its
    // dot also shrinks from radius 4 to 1.5.
    const double r = r0 * (1 - phase), a = a0 + phase * 2.5;
    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 1.5 + 2.5 * (1 - phase), 0, 2 * kPi);
    // Every third mote, starting with the first, is red. The rest are purple.
    SetColour(cr, i % 3 ? 0x9b3fd6 : colour::kRed, 0.9);
    cairo_fill(cr);
  }
  // The ring contracts to 30% of the radius by t = 1.
  Ring(cr, cx, cy, radius * (1 - t * 0.7), 2, 0x6a2a9a, 0.8);
  Glow(cr, cx, cy, radius * 0.45 * (0.5 + t), 0x9b3fd6, 0.9);
}

void Explosion(cairo_t* cr, double cx, double cy, double size, double t, Rng& rng, int puffs) {
  // The square root makes the blast grow fast at first: t = 0.25 already gives 0.65. The fade
  // starts at t = 0.55 and reaches 0.1 at t = 1.
  const double grow = 0.3 + 0.7 * std::sqrt(t), fade = 1 - std::max(0.0, t - 0.55) * 2;
  for (int i = 0; i < puffs; ++i) {
    const double a = rng.Range(0, 2 * kPi), d = rng.Range(0, 0.55) * size * grow;
    Glow(cr, cx + d * std::cos(a), cy + d * std::sin(a), size * rng.Range(0.25, 0.45) * grow,
         i % 2 ? 0xff7a1a : colour::kRed, fade);
  }
  Glow(cr, cx, cy, size * 0.5 * grow, colour::kGoldLight, fade);
  Ring(cr, cx, cy, size * 0.95 * grow, 2.5, colour::kGoldLight, fade * 0.7);
}

void Beam(cairo_t* cr, double w, double h, double t, uint32_t rgb) {
  // The beam reaches the bottom at t = 1 / 2.2, about 0.45, and stays there.
  const double reach = std::min(1.0, t * 2.2) * h;
  // The width factor is 1 until t = 0.5, then 1.6 - 1.2 t, which is continuous at 0.5 and falls to
  // 0.4 at t = 1.
  const double width = w * 0.28 * (t < 0.5 ? 1.0 : 1.6 - t * 1.2);
  // The gradient is transparent at both edges and white in the middle. It is laid over a core half
  // as wide, which gives the beam a bright centre line. A new pattern is made on each call and
  // destroyed after use.
  cairo_pattern_t* beam = cairo_pattern_create_linear(w / 2 - width, 0, w / 2 + width, 0);
  cairo_pattern_add_color_stop_rgba(beam, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(beam, 0.5, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(beam, 1, 0, 0, 0, 0);
  // The glow sits at the beam's leading end, y = reach.
  Glow(cr, w / 2, reach, w * 0.45, rgb, 1);
  SetColour(cr, rgb, 0.8);
  cairo_rectangle(cr, w / 2 - width, 0, 2 * width, reach);
  cairo_fill(cr);
  cairo_set_source(cr, beam);
  cairo_rectangle(cr, w / 2 - width * 0.5, 0, width, reach);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
}

void Poison(cairo_t* cr, double w, double h, double t, Rng& rng) {
  // Drops falling from a green cloud and bubbling up where they land.
  Glow(cr, w / 2, h * 0.15, w * 0.5, 0x5ad02a, 0.8 * (1 - t * 0.5));
  for (int i = 0; i < 7; ++i) {
    const double x = rng.Range(0.2, 0.8) * w;
    // fmod wraps each drop from the bottom back to the top. Each drop loops through y 0.15 h to
    // 0.95 h at its own random offset.
    const double y = std::fmod(rng.Next() + t, 1.0) * h * 0.8 + h * 0.15;
    cairo_move_to(cr, x, y - 5);
    // Two curves make a teardrop: a point 5 pixels up and a rounded bottom 4 pixels down.
    cairo_curve_to(cr, x + 4, y, x + 4, y + 4, x, y + 4);
    cairo_curve_to(cr, x - 4, y + 4, x - 4, y, x, y - 5);
    SetColour(cr, 0x7ae03a, 0.95);
    cairo_fill_preserve(cr);
    SetColour(cr, 0x205a10, 0.95);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 5; ++i) {
    const double r = rng.Range(2, 5) * (0.5 + t);
    // The bubbles sit within 8 to 18 pixels of the bottom edge. They drift up by up to 10 pixels
    // times t and grow with t.
    Ring(cr, rng.Range(0.2, 0.8) * w, h - 8 - rng.Range(0, 10) * t, r, 1.5, 0xa8ff6a, 1 - t * 0.6);
  }
}

void MagicSpark(cairo_t* cr, double w, double h, double t, Rng& rng, double size) {
  const double cx = w / 2, cy = h / 2;
  const double spin = t * kPi;
  // Six twinkles 60 degrees apart, alternating violet and blue, turn half a circle over t from 0
  // to 1. They spread from 0.14 to 0.49 of size.
  for (int i = 0; i < 6; ++i) {
    const double a = spin + i * kPi / 3, d = size * 0.35 * (0.4 + t);
    Twinkle(cr, cx + d * std::cos(a), cy + d * std::sin(a), size * 0.12,
            i % 2 ? 0xc070ff : 0x70c0ff, 1 - t * 0.5);
  }
  Twinkle(cr, cx, cy, size * 0.38 * Swell(t * 0.8 + 0.2), colour::kWhite, 1);
  for (int i = 0; i < 5; ++i) {
    Glow(cr, rng.Range(0, w), rng.Range(0, h), 3 + 3 * t, 0xff70e0, Swell(t));
  }
}

}  // namespace

// Each effect is registered under its name with a lambda. The lambda receives the picture's width
// and height, the time t and an Rng, and picks the helper and the sizes for that name.
void AddStrikeEffects(PainterTable& table) {
  AddEffect(table, "slash", [](cairo_t* cr, double w, double h, double t, Rng&) {
    SlashArc(cr, w, h, t, colour::kBlueLight, 1);
  });
  AddEffect(table, "slashb", [](cairo_t* cr, double w, double h, double t, Rng&) {
    SlashArc(cr, w, h, t, colour::kGoldLight, 1.5);
  });
  AddEffect(table, "fist", [](cairo_t* cr, double w, double h, double t, Rng&) {
    Fist(cr, w, h, t, std::min(w, h) * 0.5);
  });
  // The critical fist grows: its last three frames are larger pictures.
  AddEffect(table, "fistb", [](cairo_t* cr, double w, double h, double t, Rng&) {
    Fist(cr, w, h, t, std::min(w, h) * 0.56);
    // The second, smaller fist lives in a 0.7-scaled area, so its centre is at 0.35 w, 0.35 h. It
    // runs 0.2 behind, and max holds it at its start pose until t = 0.2.
    Fist(cr, w * 0.7, h * 0.7, std::max(0.0, t - 0.2), std::min(w, h) * 0.3);
  });
  AddEffect(table, "water", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    Splash(cr, w, h, t, rng, 12, false);
  });
  AddEffect(table, "waterb", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    Splash(cr, w, h, t, rng, 18, true);
  });
  // "suck" shows the top-left 49 x 47 of these pictures, "suckb" all 94 x 75: the drain sits
  // in the corner, and the critical strike sees more motes streaming into it.
  AddEffect(table, "suck", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    // The small drain is fixed to a 49 x 47 corner. Any wider picture adds a second drain whose
    // radius is 0.8 of the diagonal. At 94 x 75 that is about 96, so motes stream in from well
    // outside the corner.
    Drain(cr, 24.5, 23.5, 23, t, rng, 14);
    if (w > 49) Drain(cr, 24.5, 23.5, std::hypot(w, h) * 0.8, t, rng, 26);
  });
  AddEffect(table, "suckb", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    // The drain is centred, with a radius of half the width and only 10 motes.
    Drain(cr, w / 2, h / 2, w / 2, t, rng, 10);
  });
  AddEffect(table, "flash", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    // Full strength until t = 0.6, reaching 0.2 at t = 1.
    const double fade = 1 - std::max(0.0, t - 0.6) * 2;
    Glow(cr, w / 2, h * 0.8, w * 0.4 * (0.5 + t), colour::kGoldLight, fade);
    for (int i = 0; i < 2; ++i) {
      // Each bolt runs from a random point on the top edge to the glow's centre at 0.8 h.
      Lightning(cr, rng.Range(0.2, 0.8) * w, 0, w / 2, h * 0.8, w * 0.14, 2, colour::kYellow, fade,
                rng);
    }
  });
  AddEffect(table, "explode", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    Explosion(cr, w / 2, h / 2, std::min(w, h) * 0.5, t, rng, 6);
  });
  AddEffect(table, "explodeb", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    // The blast sits lower, at 0.6 h, and is sized by the width, with one more puff than explode.
    Explosion(cr, w / 2, h * 0.6, w * 0.5, t, rng, 7);
    // A column of fire rising from the blast.
    Flame(cr, w / 2, h * 0.65, w * 0.45, h * 0.6 * Swell(t * 0.8 + 0.1), 0, 0.9);
  });
  AddEffect(table, "nuclear", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    // A wide flat blast hugging the ground.
    Explosion(cr, w / 2, h * 0.65, h * 0.45, t, rng, 5);
    // The half-width grows from 0.15 w to 0.5 w.
    const double spread = (0.3 + 0.7 * t) * w * 0.5;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.7);
    // Under this scale, a glow of radius 1 at the origin becomes an ellipse spread units wide and
    // 0.18 h tall. restore then undoes the scale before anything else is drawn.
    cairo_scale(cr, spread, h * 0.18);
    Glow(cr, 0, 0, 1, 0xff9a2a, 1 - t * 0.7);
    cairo_restore(cr);
  });
  AddEffect(table, "poision",
            [](cairo_t* cr, double w, double h, double t, Rng& rng) { Poison(cr, w, h, t, rng); });
  AddEffect(table, "greenlaser",
            [](cairo_t* cr, double w, double h, double t, Rng&) { Beam(cr, w, h, t, 0x3aff5a); });
  AddEffect(table, "laser",
            [](cairo_t* cr, double w, double h, double t, Rng&) { Beam(cr, w, h, t, 0xff3a3a); });
  AddEffect(table, "magic", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    MagicSpark(cr, w, h, t, rng, std::min(w, h));
  });
  AddEffect(table, "magicb", [](cairo_t* cr, double w, double h, double t, Rng& rng) {
    // The spark fills the top 70% using the width as its size. The glow and ring below it sit at
    // 0.75 h, and the ring grows to 0.45 w while it fades to nothing at t = 1.
    MagicSpark(cr, w, h * 0.7, t, rng, w);
    Glow(cr, w / 2, h * 0.75, w * 0.5 * Swell(t), 0xc070ff, 0.9);
    Ring(cr, w / 2, h * 0.75, w * 0.45 * t, 2, 0xffb0ff, 1 - t);
  });
}

}  // namespace quenlit::assetgen
