// The GL 1.1 subset of include/GL/gl.h drawn through OpenGL ES 2.0 (WebGL 1 in the browser).
// The platform that owns the context makes two calls; the game draws through gl.h as before.
//
// Batching: consecutive primitives drawn with the same texture, texturing and blend state go
// to the GPU as one draw call, in the order they were drawn. A batch is drawn when that state
// changes, on glClear, glViewport and glReadPixels, and by WebGlEndFrame.
#pragma once

// Once, after the ES 2.0 context is created and current and before any gl call: loads the entry
// points, compiles the two shader programs and makes the vertex buffer. false when the context
// cannot do it (the game then has nothing to draw with).
bool WebGlInit();

// After the context was lost and then restored (the browser drops WebGL contexts when a phone
// sleeps, a tab waits in the background or the GPU resets): gives the new context everything the
// old one held, the shader programs, the vertex buffer, every texture with its pixels and
// parameters under the names the game has, the depth test, viewport and pixel store. Display
// lists, matrices and the rest of the GL 1.1 state live on the CPU and go on as they were, so
// the game draws on unchanged. false when the context cannot do it.
bool WebGlRestore();

// Before every buffer swap: draws what is still batched.
void WebGlEndFrame();

// Figures of the frame that the last WebGlEndFrame closed, for the benchmarks: the draw calls
// made, and the glBegin/glEnd primitives they drew (each of which would be a draw call of its
// own without the batching).
int WebGlFrameDrawCalls();
int WebGlFramePrimitives();
