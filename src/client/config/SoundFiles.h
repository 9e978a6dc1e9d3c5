/*
 * Gives the paths of the sound files as constants and gathers them in two arrays, music and
 * effects, for loading ahead. The arrays hold pointers to the constants, which live as long as the
 * program. A new sound needs a constant and also an entry in its array, since nothing ties the two
 * together. A misspelt path still compiles and can show only when the file is looked for.
 */
#pragma once

namespace client {

// Music lies under bgm as mp3, effects under sfx as wav.
inline constexpr char BGM_LOGIN[] = "bgm/music_login.mp3";
inline constexpr char BGM_MAIN[] = "bgm/music_menu.mp3";
inline constexpr char BGM_BATTLE_FAST[] = "bgm/music_battle_fast.mp3";
inline constexpr char BGM_BATTLE_SLOW[] = "bgm/music_battle_slow.mp3";
inline constexpr char BGM_BATTLE_WIN[] = "bgm/music_battle_win.mp3";
// The file name says loss where the constant says LOST, so a search for one does not find the
// other.
inline constexpr char BGM_BATTLE_LOST[] = "bgm/music_battle_loss.mp3";

inline constexpr char SFX_CLICK[] = "sfx/click.wav";
inline constexpr char SFX_CLICK_BACK[] = "sfx/click_back.wav";
inline constexpr char SFX_SWAP_SCREEN[] = "sfx/swap_screen.wav";
inline constexpr char SFX_STAR_FALL[] = "sfx/star_fall.wav";
inline constexpr char SFX_ITEM_ACQUIRED[] = "sfx/item_acquired.wav";
inline constexpr char SFX_MELEE_ATTACK[] = "sfx/melee_attack.wav";
inline constexpr char SFX_RANGED_ATTACK[] = "sfx/ranged_attack.wav";
inline constexpr char SFX_MAGE_ATTACK[] = "sfx/mage_attack.wav";
inline constexpr char SFX_CLERIC_ATTACK[] = "sfx/cleric_attack.wav";
inline constexpr char SFX_WIZARD_ATTACK[] = "sfx/wizard_attack.wav";
inline constexpr char SFX_CATAPULT_ATTACK[] = "sfx/catapult_attack.wav";
inline constexpr char SFX_MARTIAL_ARTIST_ATTACK[] = "sfx/martial_artist_attack.wav";
inline constexpr char SFX_DANCER_ATTACK[] = "sfx/dancer_attack.wav";
inline constexpr char SFX_BLOCK[] = "sfx/block.wav";
inline constexpr char SFX_UNIT_DEAD[] = "sfx/unit_dead.wav";
inline constexpr char SFX_SWORDMAN_MOVE[] = "sfx/swordman_move.wav";
inline constexpr char SFX_HORSEMAN_MOVE[] = "sfx/horseman_move.wav";
inline constexpr char SFX_SKILL_CAST[] = "sfx/skill_cast.wav";
inline constexpr char SFX_SKILL_FIRE[] = "sfx/skill_fire.wav";
inline constexpr char SFX_SKILL_WATER[] = "sfx/skill_water.wav";
inline constexpr char SFX_SKILL_LIGHTING[] = "sfx/skill_lighting.wav";
inline constexpr char SFX_SKILL_POISON[] = "sfx/skill_poison.wav";
inline constexpr char SFX_SKILL_HPRESTORE[] = "sfx/skill_hp_restore.wav";
inline constexpr char SFX_SKILL_CHAIN[] = "sfx/skill_chain.wav";
inline constexpr char SFX_SKILL_SHIELD[] = "sfx/skill_shield.wav";
inline constexpr char SFX_SKILL_HIT[] = "sfx/skill_hit.wav";
inline constexpr char SFX_CASTLE_HURT[] = "sfx/castle_hurt.wav";

// What is loaded ahead, in this order.
inline constexpr const char* kAllTunes[] = {BGM_LOGIN,       BGM_MAIN,       BGM_BATTLE_FAST,
                                            BGM_BATTLE_SLOW, BGM_BATTLE_WIN, BGM_BATTLE_LOST};
// Lists the effects in the order of their constants above, which makes a forgotten one easy to
// spot. The array's length follows from the list, so no count has to be kept in step.
inline constexpr const char* kAllEffects[] = {
    SFX_CLICK,          SFX_CLICK_BACK,    SFX_SWAP_SCREEN,     SFX_STAR_FALL,
    SFX_ITEM_ACQUIRED,  SFX_MELEE_ATTACK,  SFX_RANGED_ATTACK,   SFX_MAGE_ATTACK,
    SFX_CLERIC_ATTACK,  SFX_WIZARD_ATTACK, SFX_CATAPULT_ATTACK, SFX_MARTIAL_ARTIST_ATTACK,
    SFX_DANCER_ATTACK,  SFX_BLOCK,         SFX_UNIT_DEAD,       SFX_SWORDMAN_MOVE,
    SFX_HORSEMAN_MOVE,  SFX_SKILL_CAST,    SFX_SKILL_FIRE,      SFX_SKILL_WATER,
    SFX_SKILL_LIGHTING, SFX_SKILL_POISON,  SFX_SKILL_HPRESTORE, SFX_SKILL_CHAIN,
    SFX_SKILL_SHIELD,   SFX_SKILL_HIT,     SFX_CASTLE_HURT};

}  // namespace client
