
H
config/array.protoTrelvonic.Config" 
IntArray
array (Rarray