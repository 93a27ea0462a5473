// Curve fitting: seven two- and three-coefficient models fitted to X Y points by least
// squares, the choice of the best of them, and the equation, R² and SSE texts.
//
// Fit codes: 1 best of 4 to 10; 2 (and 3, and any other code) no fit;
//   4  Y = A + B*X          5  Y = A*exp(B*X)       6  Y = A*X^B
//   7  Y = A + B*ln(X)      8  Y = A + B/X          9  Y = (A + B*X)/(1 + C*X)
//   10 Y = A + B*X + C*X^2
// For code 8, A is the constant and B the coefficient of 1/X (the model list shows the same
// model as "Y=A/X+B"). Points, coefficients and statistics are single-precision floats.
// Nothing here allocates, keeps state or writes anything but its results.
#pragma once
#include <cstddef>

constexpr int kFitMaxPoints = 202;         // points a fit is given at most
constexpr int kFitBest = 1;                // fit code: the best of codes 4 to 10
constexpr int kFitNone = 2;                // fit code: no fit
constexpr std::size_t kFitTextSize = 100;  // the caller's equation and R² buffers
constexpr std::size_t kFitResultSize = 40; // the caller's SSE buffer (one of its result texts)

// Fits one code (4 to 10). Returns 0 for a fit, with A, B, C (C is 0 for codes 4 to 8), the
// sum of squared residuals and R²; 1 for no fit (all X equal or fewer than two points, all Y
// equal, a point outside the model's domain, a singular system, a model that cannot be
// evaluated at some point, or a result outside the float range), the outputs then meaningless.
// Codes 5 and 6 fit a straight line to the logarithms and then refine it (fitrefine, then
// fitleastsquares). Code 9 refines the linearised fit (fitrational) by fitleastsquares; when
// that fit fails or puts a pole among the points, it also starts from the straight line and
// from curves through three of the points, and takes the lowest SSE.
int fitmodel(const float* X, const float* Y, int n, int code, float& A, float& B, float& C, float& sse,
             float& r2);

// Sum of squared residuals of the model `code` with A, B, C over the n points, computed in
// double precision and returned as a float; -1 when the model cannot be evaluated at some
// point (an exponent of 705 or more, a power beyond the double range, a pole, ln 0, a
// non-finite value, or a residual of 1e153 or more) or the code has no model.
float fitsse(int code, int n, const float* X, const float* Y, float A, float B, float C);

// Code 9 by linearised least squares on Y = A + B*X - C*X*Y. Returns 0, or -1 for no fit
// (fewer than two points, a singular system, a pole at a point, all Y equal, R² below 0).
int fitrational(int n, const float* X, const float* Y, float& A, float& B, float& C, float& sse, float& r2);

// Code 10 by its normal equations. Returns 0, or -1 for no fit (fewer than two points, a
// singular system, all Y equal).
int fitquadratic(int n, const float* X, const float* Y, float& A, float& B, float& C, float& sse, float& r2);

// Improves A and B of codes 5 and 6 by a direct search on the SSE, starting from the
// straight-line result and its SSE: a 51 x 51 grid towards zero, then 200 passes of shrinking
// steps. Keeps the start when nothing is strictly better, and sets R² from the SSE. With a
// starting SSE of -1 nothing changes.
void fitrefine(int n, int code, const float* X, const float* Y, float& A, float& B, float& sse, float& r2);

// Moves A, B (codes 5 and 6) or A, B, C (code 9) to the least-squares optimum of the SSE on
// the untransformed points: damped Gauss-Newton steps (Levenberg-Marquardt) in double
// precision from the given start and its SSE. The result is kept only when the SSE of the
// coefficients as floats is lower than the start's and everything is finite; R² then follows
// from the SSE as in fitrefine. With a starting SSE of -1, or another code, nothing changes.
void fitleastsquares(int n, int code, const float* X, const float* Y, float& A, float& B, float& C, float& sse,
                     float& r2);

// A fit as the plot shows it: the code fitted (4 to 10), or 0 when there is none.
struct FitResult {
    int code = 0;
    float A = 0.0f;
    float B = 0.0f;
    float C = 0.0f;
    float sse = 0.0f;
    float r2 = 0.0f;
};

// Fits the points with the fit code of the settings: code 1 tries 4 to 10 in order and keeps
// a code only when its SSE is strictly lower than that of the code kept so far (so a tie keeps
// the lower code); codes 4 to 10 fit that model; any other code gives no fit.
FitResult choosefit(const float* X, const float* Y, int n, int fitType);

// Writes the equation ("Y = 3 + 2 * X", "Y=(1+2*X)/(1-0.5*X)", ...), R² and SSE texts of a
// fit into buffers of kFitTextSize, kFitTextSize and kFitResultSize bytes; all three are empty
// when there is no fit. Every number is the C library's "%G" (formatG), as in every other
// tool. R² reads "0" when its size is at most 1E-6 and is empty when it is below -1E-6.
void fittexts(const FitResult& fit, char* equation, char* r2Text, char* sseText);
