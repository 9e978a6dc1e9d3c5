
¨
config/GameConfig.protoTrelvonic.Config$config/GameFiledIndex_10Config.proto$config/GameFiledIndex_11Config.proto$config/GameFiledIndex_12Config.proto#config/GameFiledIndex_1Config.proto#config/GameFiledIndex_2Config.proto#config/GameFiledIndex_3Config.proto#config/GameFiledIndex_4Config.proto#config/GameFiledIndex_5Config.proto#config/GameFiledIndex_6Config.proto#config/GameFiledIndex_7Config.proto#config/GameFiledIndex_8Config.proto#config/GameFiledIndex_9Config.proto"»	

GameConfig
version (	Rversion_
gamefiledindex_1config (2(.Trelvonic.Config.GameFiledIndex_1ConfigRgamefiledindex1config_
gamefiledindex_2config (2(.Trelvonic.Config.GameFiledIndex_2ConfigRgamefiledindex2config_
gamefiledindex_3config (2(.Trelvonic.Config.GameFiledIndex_3ConfigRgamefiledindex3config_
gamefiledindex_4config (2(.Trelvonic.Config.GameFiledIndex_4ConfigRgamefiledindex4config_
gamefiledindex_5config (2(.Trelvonic.Config.GameFiledIndex_5ConfigRgamefiledindex5config_
gamefiledindex_6config (2(.Trelvonic.Config.GameFiledIndex_6ConfigRgamefiledindex6config_
gamefiledindex_7config (2(.Trelvonic.Config.GameFiledIndex_7ConfigRgamefiledindex7config_
gamefiledindex_8config	 (2(.Trelvonic.Config.GameFiledIndex_8ConfigRgamefiledindex8config_
gamefiledindex_9config
 (2(.Trelvonic.Config.GameFiledIndex_9ConfigRgamefiledindex9configb
gamefiledindex_10config (2).Trelvonic.Config.GameFiledIndex_10ConfigRgamefiledindex10configb
gamefiledindex_11config (2).Trelvonic.Config.GameFiledIndex_11ConfigRgamefiledindex11configb
gamefiledindex_12config (2).Trelvonic.Config.GameFiledIndex_12ConfigRgamefiledindex12config