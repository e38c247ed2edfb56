"""Which drawing makes which asset path. First matching pattern wins."""
import re

from . import effects, icons, monsters, scenes, widgets
from .widgets import label_button, label_image, panel

THEME_BUTTONS = {"classic": ("Classic", "orange"), "cool": ("Cool", "teal"),
                 "egypt": ("Egypt", "sand"), "moonlight": ("Moonlight", "night"),
                 "halloween": ("Halloween", "pumpkin")}

LABELS = {  # title-like text images: text, gradient colour
    "popups/settings_text.png": ("Settings", "blue"),
    "popups/sounds_text.png": ("Sounds", "ink"),
    "popups/music_text.png": ("Music", "ink"),
    "popups/store_text.png": ("Store", "orange"),
    "popups/paused.png": ("Paused", "blue"),
    "powerups/power_ups_text.png": ("Power-Ups", "purple"),
    "menu/how_to_play.png": ("How to Play", "orange"),
    "images/ready_text.png": ("Ready?", "orange"),
    "images/go!_text.png": ("Go!", "green"),
    "images/time_up.png": ("Time's Up!", "red"),
}

BUTTONS = {  # label buttons: label, colour; "_active" twins are the pressed look
    "popups/help_btn": ("Help", "blue"),
    "popups/support_btn": ("Support", "purple"),
    "popups/continue_btn": ("Continue", "green"),
    "popups/continue_btn1@2x": ("Continue", "green"),
    "popups/restart_btn": ("Restart", "orange"),
    "popups/main_menu_btn": ("Main Menu", "blue"),
    "powerups/play_btn": ("Play", "green"),
    "images/Purchase_btn": ("Later", "grey"),
    "menu/untitled-2": ("OK", "green"),
}

PANELS = {  # pop-up backgrounds: face colour, ribbon text
    "popups/settings_pop_up_bg.png": ("cream", None),
    "popups/level_bg.png": ("cream", None),
    "popups/shopBg.png": ("cream", None),
    "popups/pop_up_bg.png": ("cream", None),
    "popups/pop_up.png": ("lilac", None),
    "popups/level_bg11.png": ("cream", "Level Up!"),
    "powerups/powerup_info_bg.png": ("dark", None),
}


def _button_rule(path):
    m = re.fullmatch(r"(.+?)(_active|_ACTIVE)?(1?@2x)?\.png", path)
    if not m:
        return None
    base = m.group(1) + (m.group(3) or "")
    pressed = m.group(2) is not None
    if path == "popups/continue_btn_active1@2x.png":
        base, pressed = "popups/continue_btn1@2x", True
    if base in BUTTONS:
        text, colour = BUTTONS[base]
        return lambda c, w, h: label_button(c, w, h, text, colour, pressed)
    theme = re.fullmatch(r"(?:menu|hallow)/(\w+)_btn", base)
    if theme and theme.group(1) in THEME_BUTTONS:
        text, colour = THEME_BUTTONS[theme.group(1)]
        return lambda c, w, h: label_button(c, w, h, text, colour, pressed)
    return None


RULES = [
    (r"images/(red|green|blue|yellow)_box(@2x)?\.png",
     lambda m: lambda c, w, h: monsters.box(c, w, h, m.group(1))),
    (r"images/face_0(\d)\.png", lambda m: lambda c, w, h: monsters.face(c, w, h, int(m.group(1)))),
    (r"frames/special_monster_power\.png", lambda m: monsters.special),
    (r"frames/special_power_0(\d)\.png",
     lambda m: lambda c, w, h: monsters.special_frame(c, w, h, int(m.group(1)))),
    (r"hallow/special_power_01\.png", lambda m: monsters.pumpkin),
    (r"hallow/special_power_0(\d)\.png",
     lambda m: lambda c, w, h: monsters.hallow_frame(c, w, h, int(m.group(1)))),
    (r"tap/(\w+)/frame_(?:\w+_)?0(\d)\.png",
     lambda m: lambda c, w, h: monsters.tap_frame(c, w, h, m.group(1), int(m.group(2)))),
    (r"hint/fx_2000(\d)\.png", lambda m: lambda c, w, h: monsters.hint_frame(c, w, h, int(m.group(1)))),
    (r"frames/special-power_02#(\d{4})@2x\.png",
     lambda m: lambda c, w, h: effects.beam(c, w, h, int(m.group(1)))),
    (r"frames/time_remain_0(\d)\.png",
     lambda m: lambda c, w, h: effects.time_warning(c, w, h, int(m.group(1)))),
    (r"splash\.png", lambda m: scenes.splash),
    (r"menu/menu_bg@2x\.png", lambda m: scenes.menu_bg),
    (r"menu/title\.png", lambda m: scenes.title),
    (r"menu/(classic_BG|Cool_BG|egypt|Moon_Night_BG)\.png",
     lambda m: lambda c, w, h: scenes.board_bg(c, w, h, m.group(1))),
    (r"hallow/halloween_bg\.png", lambda m: lambda c, w, h: scenes.board_bg(c, w, h, "halloween")),
    (r"menu/page_0(\d)\.png", lambda m: lambda c, w, h: scenes.page(c, w, h, int(m.group(1)))),
    (r"bubble\.png", lambda m: effects.bubble),
    (r"coins/coin\.png", lambda m: effects.coin),
    (r"popups/coins@1X\.png", lambda m: effects.coins_plaque),
    (r"images/star\.png", lambda m: effects.star),
    (r"images/stars\.png", lambda m: effects.stars_particle),
    (r"images/explosion\.png", lambda m: effects.explosion_particle),
    (r"menu/lock\.png", lambda m: effects.lock),
    (r"powerups/(shuffle|timer|bomb|color_match)_power_up\.png",
     lambda m: lambda c, w, h: icons.power_up(c, w, h, m.group(1))),
    (r"powerups/power_up_locked_picked\.png", lambda m: icons.picked_overlay),
    (r"menu/(settings|shop|leaderboard|about_us)_btn(_active)?\.png",
     lambda m: lambda c, w, h: icons.round_button(c, w, h, m.group(1), m.group(2) is not None)),
    (r"menu/more(off|on)\.png",
     lambda m: lambda c, w, h: icons.round_button(c, w, h, "more", m.group(1) == "on")),
    (r"(?:menu|popups)/close_btn(_active)?(@2x)?\.png",
     lambda m: lambda c, w, h: icons.close_button(c, w, h, m.group(1) is not None)),
    (r"menu/info_powerups_btn(_active)?\.png",
     lambda m: lambda c, w, h: icons.info_button(c, w, h, m.group(1) is not None)),
    (r"menu/(left|right)_arrow@2x(_active)?\.png",
     lambda m: lambda c, w, h: icons.arrow(c, w, h, m.group(1), m.group(2) is not None)),
    (r"menu/dot_(on|off)@2x\.png", lambda m: lambda c, w, h: icons.dot(c, w, h, m.group(1) == "on")),
    (r"images/pause_btn(_active)?\.png",
     lambda m: lambda c, w, h: icons.pause_button(c, w, h, m.group(1) is not None)),
    (r"images/FB_LIKE_BTN(_ACTIVE)?\.png",
     lambda m: lambda c, w, h: icons.tall_button(c, w, h, "like", m.group(1) is not None)),
    (r"images/tell_a_frnd_btn(_active)?\.png",
     lambda m: lambda c, w, h: icons.tall_button(c, w, h, "tell", m.group(1) is not None)),
    (r"images/submit(on|off)\.png",
     lambda m: lambda c, w, h: label_button(c, w, h, "Submit", "green", m.group(1) == "off")),
    (r"popups/(on|off)_btn\.png", lambda m: lambda c, w, h: widgets.toggle(c, w, h, m.group(1) == "on")),
    (r"popups/line\.png", lambda m: widgets.divider),
    (r"popups/score_strip\.png", lambda m: widgets.score_strip),
    (r"popups/leaderboard_header\.png", lambda m: widgets.ribbon_header),
    (r"menu/powerup_coin_bg\.png", lambda m: widgets.coin_bar),
    (r"images/timer_bar\.png", lambda m: widgets.timer_bar),
    (r"images/level_bar_scor_bar\.png", lambda m: widgets.level_frame),
    (r"images/level_bar_fill\.png", lambda m: widgets.level_fill),
]


def find(path):
    if path in LABELS:
        text, colour = LABELS[path]
        return lambda c, w, h: label_image(c, w, h, text, colour)
    if path in PANELS:
        face, ribbon = PANELS[path]
        return lambda c, w, h: panel(c, w, h, face, ribbon)
    for pattern, make in RULES:
        m = re.fullmatch(pattern, path)
        if m:
            return make(m)
    return _button_rule(path)
